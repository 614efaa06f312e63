/*
 * Runs the example scripts one after another, turns each into a picture, and writes an HTML page
 * that shows them. DrawGallery picks the scripts and counts the results; Draw runs one script and
 * gathers its faults as text, where an empty text means success. The index is built from the
 * pictures found on disk, so it also shows those of earlier runs. Paths are relative, so the
 * working directory must be the one that holds examples.
 */
#include "devhost/gallery.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "devhost/files.h"
#include "devhost/painter/test_card.h"
#include "devhost/script/script.h"

namespace qelmar::devhost {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kExamples[] = L"examples";
constexpr wchar_t kGallery[] = L"out/gallery";

std::string NameOf(const fs::path& script) { return ToUtf8(script.stem().native()); }
// examples/pie.chart becomes out/gallery/pie.png; += appends the ending without a path separator.
fs::path PictureOf(const fs::path& script) { return fs::path(kGallery) / (script.stem() += L".png"); }

// The set keeps the paths sorted, so scripts run and appear on the page in the same order,
// whatever order the directory gives.
std::set<fs::path> ListScripts() {
    std::set<fs::path> scripts;
    for (const fs::directory_entry& entry : fs::directory_iterator(kExamples)) {
        if (entry.path().extension() == L".chart") scripts.insert(entry.path());
    }
    return scripts;
}

// Answers what went wrong, a line for each thing; nothing when all went well.
std::string Draw(const fs::path& path) {
    std::string faults;
    // Removes the picture of an earlier run, or a script that now draws nothing would still show
    // the old one in the index.
    fs::remove(PictureOf(path));
    {
        // The block ends the script and the host before the ledger is settled below; otherwise
        // what they still hold would count as left behind.
        Host host;
        Script script(host, [&](const std::string& line) {
            // Lines that begin with '=' or '~' are no faults; any other line that the script
            // reports is one.
            if (!line.starts_with('=') && !line.starts_with('~')) faults += line + '\n';
        });
        script.pictureFile = PictureOf(path);
        // A script that ran but failed still gets its picture saved; only an unreadable one is
        // passed over.
        if (script.RunFile(path) != ExitStatus::Unreadable) script.SaveUnlessSaved();
        if (!script.savedPicture) faults += "no picture was drawn\n";
    }
    return faults + TheLedger().Settle();
}

std::string Escaped(std::string_view text) {
    std::string html;
    for (const char c : text) html += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string{c};
    return html;
}

std::string CaptionOf(const fs::path& script) {
    const std::string text = ReadWholeFile(script).value_or("");
    // "# Pie" and a line break at 5 give a length of 3, so "Pie". Without a line break the length
    // is huge and substr takes all the rest.
    return text.starts_with("# ") ? Escaped(text.substr(2, text.find('\n') - 2)) : "";
}

std::string Figure(const std::string& name, const std::string& caption) {
    return "<figure><a href='" + name + ".png'><img src='" + name + ".png' alt=''></a><figcaption>" + caption +
           "</figcaption></figure>\n";
}

bool WriteIndex(const std::set<fs::path>& scripts) {
    std::ofstream page(fs::path(kGallery) / L"index.html", std::ios::binary);
    page << "<!doctype html>\n<meta charset='utf-8'>\n<title>qelmar gallery</title>\n<style>\n"
            "body { font-family: sans-serif; margin: 2em; }\n"
            "main { display: grid; gap: 2em; grid-template-columns: repeat(auto-fill, minmax(420px, 1fr)); }\n"
            "figure { margin: 0; } img { max-width: 100%; border: 1px solid #ddd; }\n"
            "</style>\n<h1>qelmar gallery</h1>\n<main>\n";
    for (const fs::path& script : scripts) {
        // Scripts left out by the prefixes stay on the page if they have a picture from before.
        if (!fs::exists(PictureOf(script))) continue;
        const std::string name = NameOf(script);
        page << Figure(name, "<a href='../../examples/" + name + ".chart'>" + name + "</a> " + CaptionOf(script));
    }
    page << Figure("test-card", "The stand-in's painter, on a bitmap")
         << Figure("test-card-emf", "The same, played back from a metafile") << "</main>\n";
    // Flushed first, so that a failure to write out the last of the page shows in the answer.
    return page.flush().good();
}

}  // namespace

bool DrawGallery(std::span<const std::wstring> prefixes) {
    fs::create_directories(kGallery);
    const std::set<fs::path> scripts = ListScripts();
    int drawn = 0, failed = 0;
    for (const fs::path& script : scripts) {
        const auto begins = [&](const std::wstring& prefix) { return script.filename().native().starts_with(prefix); };
        if (!prefixes.empty() && std::ranges::none_of(prefixes, begins)) continue;
        // The name goes out first, so that a crash shows whose it is.
        std::printf("%-36s", NameOf(script).c_str());
        std::fflush(stdout);
        const std::string faults = Draw(script);
        std::printf("%s\n%s", faults.empty() ? "ok" : "FAILED", faults.c_str());
        ++(faults.empty() ? drawn : failed);
    }
    // The test cards are drawn only in a full run, but the index is written anew in a partial one
    // too.
    const bool written = (!prefixes.empty() || WriteTestCards(kGallery)) && WriteIndex(scripts);
    std::printf("%d drawn, %d failed: %s\n", drawn, failed,
                written ? "out/gallery/index.html" : "cannot write out/gallery");
    // Prefixes that match no script leave `drawn` at 0, which counts as failure.
    return written && drawn > 0 && failed == 0;
}

}  // namespace qelmar::devhost
