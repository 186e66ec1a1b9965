// Writes what every calculating window shows after a fixed script of inputs: in every mode, for a
// fixed set of typed values (valid and invalid) and after every button, the text of each label,
// field and list-box cell, the state of each radio button and check box, and the isochore export
// file. Two builds that write the same capture show the same texts for this script; a change that
// is meant to keep every window's behaviour is compared with `cmp` on the captures before and
// after it:
//   QT_QPA_PLATFORM=offscreen ./build/tests/window_capture > capture.txt
#include "app/kit/kit.h"
#include "tests/windows/window_sweep.h"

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
    return 0;
}
