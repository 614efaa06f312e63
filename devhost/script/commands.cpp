#include "devhost/script/commands.h"

#include <algorithm>
#include <filesystem>

#include "devhost/files.h"
#include "devhost/painter/image_file.h"

namespace qelmar::devhost {
namespace {

using Arguments = std::span<const Value>;

// Has the engine draw the chart into a BMP file, and turns that into a PNG.
void Save(Script& script, Arguments arguments) {
    const Value& chart = arguments[0];
    const std::filesystem::path picture = arguments.size() > 1 ? arguments[1].AsText() : script.pictureFile;
    const TemporaryFile bitmap;

    const Value target[] = {chart, bitmap.Path()};
    if (script.Call("DisplayToBMPFile", target).status != Status::Ok) return;
    script.Call("DrawChart", {&chart, 1});
    const auto image = picture.empty() ? std::nullopt : ReadImageFile(bitmap.Path());
    if (!image) return;

    std::error_code ignored;
    std::filesystem::create_directories(picture.parent_path(), ignored);
    if (!WritePngFile(*image, picture)) throw BadCall("cannot write " + ToUtf8(picture.native()));
    script.savedPicture |= picture == script.pictureFile;
}

struct ScriptCommand {
    std::string_view name;
    // One letter for each parameter: t a text, i an integer, b a boolean. Those after a "?" may be left out.
    std::string_view parameters;
    void (*run)(Script&, Arguments);
    std::string_view help;
};

constexpr ScriptCommand kCommands[] = {
    {":save", "t?t", Save, "CHART [FILE]: draw the chart into a PNG file"},
};

bool Fits(std::string_view parameters, Arguments arguments) {
    const size_t required = std::min(parameters.find('?'), parameters.size());
    std::string letters(parameters);
    std::erase(letters, '?');
    if (arguments.size() < required || arguments.size() > letters.size()) return false;
    return std::equal(arguments.begin(), arguments.end(), letters.begin(), [](const Value& argument, char letter) {
        return argument.Type() == (letter == 't'   ? ValueType::Text
                                   : letter == 'i' ? ValueType::Int32
                                                   : ValueType::Boolean);
    });
}

std::string Describe(const ScriptCommand& command) {
    return std::string(command.name) + ' ' + std::string(command.help);
}

}  // namespace

void RunCommand(Script& script, std::string_view name, Arguments arguments) {
    const auto* command = std::ranges::find(kCommands, name, &ScriptCommand::name);
    if (command == std::end(kCommands)) throw BadCall("there is no command " + std::string(name));
    if (!Fits(command->parameters, arguments)) throw BadCall("expected " + Describe(*command));
    command->run(script, arguments);
}

std::string DescribeCommands() {
    std::string text;
    for (const ScriptCommand& command : kCommands) text += "  " + Describe(command) + '\n';
    return text;
}

}  // namespace qelmar::devhost
