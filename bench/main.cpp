// qelmar-bench.exe: times one workload in a control of 800 x 600. Each needs a process of its own, for its peak memory.
//
//     qelmar-bench NAME N          prints   NAME N engine_ms total_ms peak_mb
//     qelmar-bench NAME N hover    prints   hover NAME N hover_ms redraw_ms
//     qelmar-bench NAME N FILE     saves the workload's picture as a PNG file
//
// engine_ms is the median time to load the values and draw once with a painter that draws nothing, total_ms the same
// with the raster painter, and peak_mb what the process then took beyond an empty chart.

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/workloads.h"
#include "devhost/control/chart_control.h"
#include "devhost/crash_report.h"
#include "devhost/painter/image_file.h"
#include "devhost/painter/recorder.h"

namespace qelmar::bench {
namespace {

using devhost::Recorder;

constexpr Size kControlSize = {800, 600};
constexpr int32_t kAntialiasingParameter = 2;

double Milliseconds(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Of five runs, after one to warm up.
double Median(auto&& measure) {
    measure();
    std::array<double, 5> times;
    std::ranges::generate(times, measure);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

PROCESS_MEMORY_COUNTERS Memory() {
    PROCESS_MEMORY_COUNTERS counters = {};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

class Bench {
public:
    Bench(const Workload& workload, int32_t size)
        : workload_(workload), size_(size), values_(workload.makeValues(size)) {
        host_.program->callInterface->acceptsWarnings = false;
    }

    void PrintTimes() {
        Empty();
        Draw();
        const double idleBytes = Memory().WorkingSetSize;
        const auto measure = [&] {
            Empty();
            return Milliseconds([&] { LoadAndDraw(); });
        };
        const double engine = [&] {
            const Recorder nothing(Recorder::Log::Off);
            return Median(measure);
        }();
        const double total = Median(measure);
        std::printf("%s %d %.2f %.2f %.1f\n", workload_.name.data(), size_, engine, total,
                    (Memory().PeakWorkingSetSize - idleBytes) / (1 << 20));
    }

    void PrintHover() {
        Empty();
        LoadAndDraw();
        const std::vector<Point> pixels = PixelsWithTooltip();
        if (pixels.empty()) throw std::runtime_error("no hover shows a tooltip");
        const auto sweep = [&] {
            for (const Point pixel : pixels) control_->Hover(pixel);
        };
        std::printf("hover %s %d %.4f %.2f\n", workload_.name.data(), size_,
                    Median([&] { return Milliseconds(sweep); }) / pixels.size(),
                    Median([&] { return Milliseconds([&] { Draw(); }); }));
    }

    bool SavePicture(const std::wstring& file) {
        Empty();
        LoadAndDraw();
        return devhost::WritePngFile(control_->Picture(), file);
    }

private:
    // A hover that finds nothing would be the cheaper one to time.
    std::vector<Point> PixelsWithTooltip() {
        constexpr int32_t kPitch = 8;
        std::vector<Point> pixels;
        for (int32_t y = 0; y < kControlSize.height; y += kPitch) {
            for (int32_t x = 0; x < kControlSize.width; x += kPitch) {
                control_->Hover({x, y});
                if (!control_->tooltipText.empty()) pixels.push_back({x, y});
            }
        }
        return pixels;
    }

    void Empty() {
        control_->Create(kChartName, workload_.type);
        host_.program->Call("ChartParameter", control_->Chart(), kAntialiasingParameter, true);
    }

    void Draw() {
        if (host_.program->Call("DrawChart", control_->Chart()).status != Status::Ok) {
            throw std::runtime_error("the chart was not loaded and drawn");
        }
    }

    void LoadAndDraw() {
        workload_.load({*host_.program, control_->Chart(), size_, values_});
        Draw();
    }

    const Workload& workload_;
    const int32_t size_;
    const std::vector<double> values_;
    devhost::Host host_;
    devhost::PlacedControl control_{host_, kControlSize};
};

int Run(std::span<char*> words) {
    const Workload* workload = words.size() >= 2 ? FindWorkload(words[0]) : nullptr;
    if (!workload) throw std::runtime_error("usage: qelmar-bench NAME N [hover | FILE]");
    Bench bench(*workload, std::stoi(words[1]));
    if (words.size() == 2) {
        bench.PrintTimes();
    } else if (words[2] == std::string_view("hover")) {
        bench.PrintHover();
    } else if (!bench.SavePicture(devhost::FromUtf8(words[2]))) {
        throw std::runtime_error("cannot write the picture");
    }
    return 0;
}

}  // namespace
}  // namespace qelmar::bench

int main(int argc, char** argv) {
    qelmar::devhost::InstallCrashReport();
    try {
        return qelmar::bench::Run({argv + 1, argv + argc});
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qelmar-bench: %s\n", failure.what());
        return 2;
    }
}
