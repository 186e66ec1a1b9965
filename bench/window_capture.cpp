// Writes what every calculating window shows after a fixed script of inputs: in every mode, for a
// fixed set of typed values (valid and invalid) and after every button, the text of each label,
// field and list-box cell, the state of each radio button and check box, and the isochore export
// file. A second script then drives the isochore and microthermometry windows through whole
// calculations on chosen inclusions (homogenization, SLV intersections, isochore table and export in
// each quartz correction mode; every dissolution and homogenization mode), and the molar volume
// window through cold brines. Two builds that write the same capture show the same texts for these
// scripts; a change that
// is meant to keep every window's behaviour is compared with `cmp` on the captures before and
// after it:
//   QT_QPA_PLATFORM=offscreen ./build/bench/window_capture > capture.txt
#include "kit/kit.h"
#include "tests/support/window_sweep.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

using namespace window_sweep;

// The texts typed: typical compositions, pressures, temperatures and volumes, and text that is no
// number; field i of input set k takes kTyped[(3 k + i) mod n].
const char* const kTyped[] = {"0.1", "500", "25", "0.001", "300", "1e-5", "abc", "", "700", "0.3", "-1"};
constexpr int kInputSets = 8;

void writeState(QTextStream& out, const kit::Window& window)
{
    for (const kit::Control& row : window.controlTable()) {
        const QWidget& widget = window.control(row.name);
        out << "  " << row.name << (widget.isVisibleTo(&window) ? "" : " (hidden)") << ": ";
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) out << label->text();
        else if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) out << field->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
            out << button->text() << (button->isCheckable() ? (button->isChecked() ? " [on]" : " [off]") : "");
        else if (const auto* list = qobject_cast<const kit::ListBox*>(&widget))
            for (int r = 0; r < list->rowCount(); ++r) {
                out << "\n    ";
                for (int c = 0; c < list->columnCount(); ++c) out << list->cell(r, c) << " | ";
            }
        out << '\n';
    }
}

// The files a press wrote into the working folder, with their contents; they are removed.
void writeFiles(QTextStream& out)
{
    QDir folder = QDir::current();
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly)) out << "  file " << name << ":\n" << file.readAll().toHex() << '\n';
        file.close();
        folder.remove(name);
    }
}

// One scripted user action: turn a radio button on, type a text into a field, or press a button
// (after which the window's state and any written file are recorded).
struct Action {
    enum Kind { Radio, Type, Press } kind;
    QString name;
    QString text;
};

void runScript(QTextStream& out, const char* windowName, const std::vector<Action>& script)
{
    for (const WindowUnderTest& under : calculatingWindows()) {
        if (QLatin1String(under.name) != QLatin1String(windowName)) continue;
        const auto window = under.make();
        window->show();
        out << windowName << " | script\n";
        for (const Action& action : script) {
            const QByteArray name = action.name.toLatin1();
            switch (action.kind) {
            case Action::Radio:
                window->setOn(name.constData(), true);
                out << " radio " << action.name << '\n';
                break;
            case Action::Type:
                window->setText(name.constData(), action.text);
                out << " type " << action.name << "=\"" << action.text << "\"\n";
                break;
            case Action::Press:
                out << " press " << action.name << '\n';
                window->control<QPushButton>(name.constData()).click();
                writeState(out, *window);
                writeFiles(out);
                break;
            }
        }
        closeOtherWindows(*window);
    }
}

// Inclusions (x, V) with a temperature range (°C: lower, upper, step) that reach every kind of
// isochore row: halite-rich brines, dilute inclusions with SLV crossings, dilute liquids near room
// temperature, nearly pure water near its critical volume, and ordinary brines over the whole range.
struct Inclusion {
    const char* x;
    const char* V;
    const char* lower;
    const char* upper;
    const char* step;
};
constexpr Inclusion kInclusions[] = {
    {"0.564091", "28.4075", "630", "700", "35"},   {"0.64329", "29.9341", "670", "725", "5"},
    {"0.74819", "31.9361", "715", "750", "5"},     {"0.00216672", "212.22", "380", "420", "5"},
    {"0.00319254", "178.798", "400", "450", "5"},  {"0.000703229", "756.381", "280", "300", "5"},
    {"0.0027261423", "19.628843", "10", "25", "1"}, {"0.0080729347", "46.892737", "1", "12", "1"},
    {"0.45", "33.873176", "20", "1000", "20"},     {"0.978", "44", "20", "1000", "20"},
    {"1e-8", "50", "20", "1000", "20"},            {"1e-7", "56", "20", "1000", "20"},
    {"1e-5", "56", "20", "1000", "20"},            {"1e-6", "56", "20", "1000", "20"},
    {"0.1", "20", "20", "1000", "20"},             {"0.05", "25", "20", "1000", "20"},
    {"0.3", "30", "20", "1000", "20"},             {"0.01", "22", "20", "1000", "20"},
    {"0.2", "100", "20", "1000", "20"},            {"0.001", "500", "20", "1000", "20"},
    {"0.93", "42", "20", "1000", "20"},            {"0.95", "45", "20", "1000", "20"},
    {"0.99", "44", "20", "1000", "20"},            {"0.978", "44", "720", "800", "2"},
    {"1e-8", "60", "20", "1000", "20"},            {"1.94895e-07", "78.6775", "20", "1000", "20"},
    {"2.21961e-08", "77.9952", "20", "1000", "20"}, {"1.29094e-08", "79.2385", "20", "1000", "20"},
    {"0.01", "40", "373.5", "374", "0.01"},        {"0.0989956", "300", "20", "300", "10"},
    {"0.0989956", "40", "560", "700", "2"},        {"0.0989956", "100", "420", "700", "5"},
    {"0.0989956", "18.5", "20", "1000", "10"},     {"0.1", "22", "725", "740", "0.1"},
    {"0.3", "25", "635", "650", "0.1"},            {"0.45", "25", "20", "1000", "10"},
    {"0.2", "19.5", "20", "1000", "10"},
};

std::vector<Action> isochoreScript()
{
    std::vector<Action> script;
    for (const char* correction : {"RadioButtonNo", "RadioButtonYesHom", "RadioButtonYesSLV"})
        for (const Inclusion& inclusion : kInclusions) {
            script.push_back({Action::Radio, correction, {}});
            script.push_back({Action::Type, "dataEntryX", inclusion.x});
            script.push_back({Action::Type, "dataEntryV", inclusion.V});
            script.push_back({Action::Press, "homogenization", {}});
            script.push_back({Action::Press, "SLV_Inter", {}});
            script.push_back({Action::Type, "lowerT", inclusion.lower});
            script.push_back({Action::Type, "upperT", inclusion.upper});
            script.push_back({Action::Type, "interval", inclusion.step});
            script.push_back({Action::Press, "calculate", {}});
            script.push_back({Action::Press, "Export", {}});
        }
    return script;
}

// Dissolution temperatures (°C) of each dissolution mode, each with homogenization temperatures
// (°C) and liquid volume fractions (%) to pair with it.
struct Observation {
    const char* dissolution;
    std::vector<const char*> Tm;
    std::vector<const char*> Th;
};

std::vector<Action> microthermometryScript()
{
    const Observation observations[] = {
        {"RadioButtonSLV1", {"-1", "-10", "-25"}, {"150", "300", "396.18", "1100"}},
        {"RadioButtonSLV2", {"-30", "-22", "-5"}, {"150", "300", "450"}},
        {"RadioButtonSLV3", {"300", "411.9", "531.43", "700"}, {"250", "350", "685.52", "722.26", "1000"}},
        {"RadioButtonSLV4", {"300", "411.9", "531.43", "600"}, {"250", "350", "685.52", "722.26", "1100"}},
        {"RadioButtonSLV5", {"300", "500", "700"}, {"350", "600", "800"}},
    };
    const char* const fractions[] = {"90", "60", "20"};
    std::vector<Action> script{{Action::Radio, "Celsius", {}}};
    for (const char* quartz : {"RadioButtonQtzNo", "RadioButtonQtzYes"})
        for (const Observation& observation : observations)
            for (const char* homogenization : {"RadioButton2a", "RadioButton2b", "RadioButton2c", "RadioButton2d"}) {
                script.push_back({Action::Radio, quartz, {}});
                script.push_back({Action::Radio, observation.dissolution, {}});
                script.push_back({Action::Radio, "RadioButtonHom", {}});
                script.push_back({Action::Radio, homogenization, {}});
                for (const char* Tm : observation.Tm) {
                    script.push_back({Action::Type, "Tmelt", Tm});
                    for (const char* Th : observation.Th) {
                        script.push_back({Action::Type, "Thomo", Th});
                        script.push_back({Action::Press, "calculation", {}});
                    }
                    script.push_back({Action::Press, "Limitation", {}});
                }
                script.push_back({Action::Radio, "RadioButtonVol", {}});
                for (const char* Tm : observation.Tm)
                    for (const char* fraction : fractions) {
                        script.push_back({Action::Type, "Tmelt", Tm});
                        script.push_back({Action::Type, "VolFrac", fraction});
                        script.push_back({Action::Press, "calculation", {}});
                    }
            }
    // Single presses: halite dissolving close to the alpha-beta transition of the quartz host, and
    // vapour homogenization at the top of the range, each with and without the host.
    struct Press {
        const char* dissolution;
        const char* homogenization;
        const char* Tm;
        const char* Th;
    };
    const Press presses[] = {
        {"RadioButtonSLV4", "RadioButton2c", "578.09", "663.57"}, {"RadioButtonSLV4", "RadioButton2c", "530.04", "668.14"},
        {"RadioButtonSLV4", "RadioButton2c", "555.65", "662.38"}, {"RadioButtonSLV4", "RadioButton2c", "468.23", "630.90"},
        {"RadioButtonSLV3", "RadioButton2a", "436.01", "592.30"}, {"RadioButtonSLV1", "RadioButton2b", "-5", "1200"},
        {"RadioButtonSLV1", "RadioButton2b", "-5", "1100"},       {"RadioButtonSLV2", "RadioButton2b", "-10", "1200"},
        {"RadioButtonSLV2", "RadioButton2b", "-43", "1200"},
    };
    for (const char* quartz : {"RadioButtonQtzNo", "RadioButtonQtzYes"})
        for (const Press& press : presses) {
            script.push_back({Action::Radio, quartz, {}});
            script.push_back({Action::Radio, press.dissolution, {}});
            script.push_back({Action::Radio, "RadioButtonHom", {}});
            script.push_back({Action::Radio, press.homogenization, {}});
            script.push_back({Action::Type, "Tmelt", press.Tm});
            script.push_back({Action::Type, "Thomo", press.Th});
            script.push_back({Action::Press, "calculation", {}});
            script.push_back({Action::Press, "Limitation", {}});
        }
    return script;
}

// Cold sea water and brines, liquid at atmospheric pressure.
std::vector<Action> molarVolumeScript()
{
    std::vector<Action> script{{Action::Radio, "Celsius", {}}};
    for (const char* x : {"0.010087262", "0.05", "0.0005"})
        for (const char* T : {"0.5", "2", "8", "15", "25"}) {
            script.push_back({Action::Type, "dataEntryX", x});
            script.push_back({Action::Type, "dataEntryP", "0.1"});
            script.push_back({Action::Type, "dataEntryT", T});
            script.push_back({Action::Press, "calculate", {}});
        }
    return script;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir workFolder;
    if (!workFolder.isValid()) return 1;
    QDir::setCurrent(workFolder.path());
    QFile standardOutput;
    if (!standardOutput.open(stdout, QIODevice::WriteOnly)) return 1;
    QTextStream out(&standardOutput);

    for (const WindowUnderTest& under : calculatingWindows()) {
        const auto probe = under.make();
        const auto fields = namesOfKind(*probe, kit::Kind::LineEdit);
        const auto buttons = namesOfKind(*probe, kit::Kind::PushButton);
        for (const Mode& mode : modesOf(*probe)) {
            const auto window = under.make();
            window->show();
            for (int set = 0; set < kInputSets; ++set)
                for (const char* button : buttons) {
                    enterModeOf(*window, mode);
                    out << under.name << " | mode " << (mode.radio ? mode.radio : "as built");
                    for (const char* box : mode.checkBoxesOn) out << ' ' << box;
                    out << " | set " << set << " |";
                    for (std::size_t i = 0; i < fields.size(); ++i) {
                        if (!usable(window->control(fields[i]), *window)) continue;
                        const char* typed = kTyped[(3 * set + int(i)) % int(std::size(kTyped))];
                        window->setText(fields[i], QString::fromLatin1(typed));
                        out << ' ' << fields[i] << "=\"" << typed << '"';
                    }
                    auto& push = window->control<QPushButton>(button);
                    if (!usable(push, *window)) continue;
                    out << " | press " << button << '\n';
                    push.click();
                    writeState(out, *window);
                    writeFiles(out);
                }
            closeOtherWindows(*window);
        }
    }
    runScript(out, "Isochore", isochoreScript());
    runScript(out, "Microthermometry", microthermometryScript());
    runScript(out, "MolarVolume", molarVolumeScript());
    return 0;
}
