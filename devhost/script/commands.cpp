/*
 * Carries out the colon commands of a script, which reach what the language has no functions for:
 * a control in a window, its mouse, keys and menu, printing, chart switches and host flags.
 * RunCommand finds the name in a table, checks the arguments against the parameter letters and
 * only then runs the handler, so handlers index their arguments without checks. They share the
 * Script, above all its optional control, which :control or :place must open before the commands
 * that act on it. Failures are thrown as BadCall.
 */
#include "devhost/script/commands.h"

#include <algorithm>
#include <filesystem>

#include "devhost/control/menu.h"
#include "devhost/files.h"
#include "devhost/painter/image_file.h"
#include "devhost/print_component.h"
#include "devhost/script/line.h"
#include "qelmar/settings.h"

namespace qelmar::devhost {
namespace {

using Arguments = std::span<const Value>;

// Handlers reach the control through here, so a script that forgot to open one gets a message
// instead of an empty optional being read.
ChartControl& Control(Script& script) {
    if (!script.control) throw BadCall("no chart is in a control: see :control");
    return **script.control;
}

// Takes two neighbouring arguments, x and then y, starting at `first`.
Point PixelAt(Arguments arguments, size_t first) {
    return {arguments[first].AsInteger(), arguments[first + 1].AsInteger()};
}

// Shared by :control and :place, which differ in who makes the chart.
void OpenControl(Script& script, Arguments arguments) {
    const std::wstring chart = arguments[0].AsText();
    const Size size = {arguments[1].AsInteger(), arguments[2].AsInteger()};
    // Tested before emplace, so a bad size leaves an earlier control as it was. A good one
    // replaces that control.
    if (!IsBitmapSize(size)) throw BadCall("no control has that size");
    script.control.emplace(script.host, size);
    Control(script).OpenWindow(chart);
    Control(script).allowsScrollStrips = true;
    Control(script).persistenceBase = script.persistenceBase;
    if (script.forUser) Control(script).PrepareForUser();
}

void PutInControl(Script& script, Arguments arguments) {
    OpenControl(script, arguments);
    // The chart must have been made by the script already, as Show does not create it.
    if (!Control(script).Show(arguments[0].AsText())) throw BadCall("there is no such chart");
}

// Only for a control's own chart does the menu offer the animation and the crosshair.
void PlaceControl(Script& script, Arguments arguments) {
    OpenControl(script, arguments);
    Control(script).Create(arguments[0].AsText(), ChartType::Line);
}

void Hover(Script& script, Arguments arguments) {
    Control(script).Hover(PixelAt(arguments, 0));
    script.print("= " + Literal(Control(script).tooltipText));
}

void Click(Script& script, Arguments arguments) { Control(script).Click(PixelAt(arguments, 0)); }

// Arguments 0 and 1 are the start, 2 and 3 the end.
void Drag(Script& script, Arguments arguments) { Control(script).Drag(PixelAt(arguments, 0), PixelAt(arguments, 2)); }

void PressKey(Script& script, Arguments arguments) {
    constexpr std::wstring_view kArrows[] = {L"left", L"up", L"right", L"down"};  // in the order of their key codes
    const auto* arrow = std::ranges::find(kArrows, arguments[0].AsText());
    if (arrow == std::end(kArrows)) throw BadCall("there is no such key");
    // The arrow key codes follow one another from VK_LEFT, so "right" at index 2 gives VK_LEFT +
    // 2, which is VK_RIGHT. Reordering kArrows would press the wrong keys.
    Control(script).PressKey(VK_LEFT + (arrow - kArrows));
}

void ListMenu(Script& script, Arguments) {
    for (const MenuEntry& entry : ContextMenu(Control(script).Chart()).Entries()) {
        // Entries without an id cannot be chosen, so they are not listed.
        if (entry.id == MenuId::None) continue;
        // Indents by level: one space at level 1, three at level 2. A level of 0 would make the
        // count wrap round, so levels must start at 1.
        script.print('=' + std::string(2 * entry.level - 1, ' ') + std::to_string(static_cast<int32_t>(entry.id)) +
                     ' ' + Literal(entry.text) + (entry.checked ? " checked" : "") + (entry.greyed ? " greyed" : ""));
    }
}

void Choose(Script& script, Arguments arguments) {
    const auto command = static_cast<MenuId>(arguments[0].AsInteger());
    // Built anew, so the checks below see the menu as it is now. The list is kept in a variable
    // because `entry` points into it.
    const auto entries = ContextMenu(Control(script).Chart()).Entries();
    const auto entry = std::ranges::find(entries, command, &MenuEntry::id);
    // None needs its own test, since the list does hold entries with that id and the search would
    // find one.
    if (command == MenuId::None || entry == entries.end() || entry->greyed || entry->isSubmenu) {
        throw BadCall("the menu offers no such command: see :menu");
    }
    Control(script).Choose(command);
}

void WritePicture(const Image& image, const std::filesystem::path& file) {
    // The error can be ignored: a bare file name has an empty parent path, which is no problem,
    // and a folder that really could not be made shows up when the write fails.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!WritePngFile(image, file)) throw BadCall("cannot write " + ToUtf8(file.native()));
}

void OfferPrinter(Script& script, Arguments arguments) {
    const std::wstring file = arguments[0].AsText();
    // The file name is captured by value because the callback runs at the end of a later print
    // job, long after this command has returned. Each finished job is written to that same file.
    OfferPrintComponent(script.host.services.application)->takePage = [file](const Image& page) {
        WritePicture(page, file);
    };
}

// True only if the control shows a chart that has a graph and exactly this name. It decides which
// way Save draws.
bool IsInControl(Script& script, const Value& chart) {
    IChart* shown = script.control ? Control(script).Chart() : nullptr;
    return shown && chart::bHasGraph(shown) && chart::pszGetName(shown) == chart.AsText();
}

std::optional<Image> DrawInControl(Script& script, const Value& chart) {
    script.Call("DrawChart", {&chart, 1});
    while (Control(script).StepAnimation()) continue;
    return Control(script).Picture();
}

// Two calls are needed: the first directs the chart's output to the file, the second draws it.
std::optional<Image> DrawToBitmapFile(Script& script, const Value& chart) {
    // Must live until the image has been read back.
    const TemporaryFile bitmap;
    const Value target[] = {chart, bitmap.Path()};
    if (script.Call("DisplayToBMPFile", target).status != Status::Ok) return std::nullopt;
    script.Call("DrawChart", {&chart, 1});
    return ReadImageFile(bitmap.Path());
}

// Without a FILE the script's own picture file is used. The chart is drawn even if that name is
// empty; then just the writing is left out.
void Save(Script& script, Arguments arguments) {
    const Value& chart = arguments[0];
    const std::filesystem::path picture = arguments.size() > 1 ? arguments[1].AsText() : script.pictureFile;
    const auto image = IsInControl(script, chart) ? DrawInControl(script, chart) : DrawToBitmapFile(script, chart);
    if (!image || picture.empty()) return;
    WritePicture(*image, picture);
    // Stays true once set. A FILE argument that equals the script's own picture file counts as
    // well.
    script.savedPicture |= picture == script.pictureFile;
}

// The language has no function for these: a control writes them into the chart's record.
template <Bool CParamRecord::*Setting>
void Switch(Script& script, Arguments arguments) {
    const auto charts = ManagerOf(script.host);
    // Adopt takes over the reference that the manager hands out, so it is released on each way
    // out, including the throw.
    const auto named = Adopt(charts ? manager::pGetChartByName(charts, arguments[0].AsText().c_str()) : nullptr);
    CParamRecord* record = nullptr;
    // No manager, no such chart and no parameter record all end in the same message.
    if (!named || !chart::bGetParams(named, &record)) throw BadCall("there is no chart " + Literal(arguments[0]));
    // Written straight into the record that the engine gave out. The setting is a template
    // argument, so one function serves all the switches in the table.
    record->*Setting = arguments[1].AsBool();
}

// The engine asks for the host's flags when it starts: a new start makes a new program, without the charts made so far.
void SetHostFlags(Script& script, Arguments arguments) {
    // An open control was built on the running host, which the restart below replaces.
    if (script.control) throw BadCall("the host's flags must be set before any control is opened");
    // Must come before Restart, or the engine would start with the old flags.
    script.host.services.settings.flags = static_cast<uint32_t>(arguments[0].AsInteger());
    script.host.Restart();
}

// One row of the command table. `run` may rely on the number and types of arguments that
// `parameters` promises.
struct ScriptCommand {
    std::string_view name;
    // One letter for each parameter: t a text, i an integer, b a boolean. Those after a "?" may be left out.
    std::string_view parameters;
    void (*run)(Script&, Arguments);
    std::string_view help;
};

// A new command needs only a row here: lookup, argument check and help text all read this table.
// Help lists the rows in this order.
constexpr ScriptCommand kCommands[] = {
    {":save", "t?t", Save, "CHART [FILE]: draw the chart into a PNG file"},
    {":timeaxis", "tb", Switch<&CParamRecord::timeAxis>, "CHART ON: place dates and durations on a time axis"},
    {":logscale", "tb", Switch<&CParamRecord::logarithmic>, "CHART ON: make the value axes logarithmic"},
    {":classicpie", "tb", Switch<&CParamRecord::classicPie>, "CHART ON: off, pies have their labels inside"},
    {":control", "tii", PutInControl, "CHART WIDTH HEIGHT: put the chart into a control in a window"},
    {":place", "tii", PlaceControl, "CHART WIDTH HEIGHT: open a control that makes a chart of that name itself"},
    {":hover", "ii", Hover, "X Y: move the mouse over the control, and print its tooltip"},
    {":click", "ii", Click, "X Y: click in the control"},
    {":drag", "iiii", Drag, "X Y X Y: drag the mouse across the control"},
    {":key", "t", PressKey, R"("left", "right", "up" or "down": press that arrow key)"},
    {":menu", "", ListMenu, "(no arguments): list the control's context menu"},
    {":choose", "i", Choose, "ID: choose that command of the context menu"},
    {":printer", "t", OfferPrinter, "FILE: print through the host's component, into a PNG file"},
    {":hostflags", "i", SetHostFlags, "FLAGS: start the engine again, as a host with those flags; charts are lost"},
};

bool Fits(std::string_view parameters, Arguments arguments) {
    // Without a "?" find gives npos, and min makes that the full length, so all are required.
    // "t?t" requires 1 and allows 2; an empty string allows none.
    const size_t required = std::min(parameters.find('?'), parameters.size());
    std::string letters(parameters);
    std::erase(letters, '?');
    // The upper limit also keeps the comparison below from running past the end of `letters`.
    if (arguments.size() < required || arguments.size() > letters.size()) return false;
    return std::equal(arguments.begin(), arguments.end(), letters.begin(), [](const Value& argument, char letter) {
        // Types must match exactly, with nothing converted: the integer 1 does not pass for a
        // boolean. Any letter other than t and i is taken as a boolean.
        return argument.Type() == (letter == 't'   ? ValueType::Text
                                   : letter == 'i' ? ValueType::Int32
                                                   : ValueType::Boolean);
    });
}

std::string Describe(const ScriptCommand& command) {
    return std::string(command.name) + ' ' + std::string(command.help);
}

}  // namespace

// The name is matched whole, with its colon. Wrong arguments are answered with the command's help
// line.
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
