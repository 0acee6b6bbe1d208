// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one click through the calculator core, and of one full repaint of the form.
#include "calculator.h"
#include "form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

class NullDisplay : public tintavel::Display {
public:
    void paintBand(tintavel::Band, const tintavel::NamedColour&, const tintavel::Text&) override {}
    void unpaintBand(tintavel::Band) override {}
    void setCaption(tintavel::Caption, const tintavel::Text& text) override
    {
        benchmark::DoNotOptimize(&text);
    }
    void showChoices(tintavel::Choices, bool) override {}
    void showSelected(tintavel::Choices, std::optional<std::size_t>) override {}
    void showProposals(const std::vector<tintavel::ProposalView>& proposals) override
    {
        benchmark::DoNotOptimize(&proposals);
    }
    void showArmedBand(int) override {}
    void showErrorBox(const tintavel::Message&) override {}
};

// A full entry: three bands with their digits and an option, nine clicks.
void BM_CoreEntry(benchmark::State& state)
{
    NullDisplay display;
    for (auto _ : state) {
        tintavel::Calculator calc{display};
        calc.armBand(1);
        calc.pressDigit(4);
        calc.armBand(2);
        calc.pressDigit(7);
        calc.armBand(3);
        calc.pressDigit(2);
        calc.armBand(tintavel::MultiplierBand);
        calc.chooseMultiplier(tintavel::FirstClassicOption + 1);
        benchmark::DoNotOptimize(calc.state().ValueText.data());
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_CoreEntry);

// One digit click through the window: the core, the label, the band and its name.
void BM_WindowClick(benchmark::State& state)
{
    tintavel::TForm1 form(tintavel::Shell{});
    for (auto _ : state) {
        form.Button2Click();
        form.ButtonClick(form.findChild<QAbstractButton*>("SpeedButton5"));
    }
}
BENCHMARK(BM_WindowClick);

void BM_FullRepaint(benchmark::State& state)
{
    // Every control of the form painted into an image, as an expose of the whole window
    // would paint them.
    tintavel::TForm1 form(tintavel::Shell{});
    form.show();
    QApplication::processEvents();
    QImage frame(form.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        form.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
