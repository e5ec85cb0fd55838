/*
 * Asks for a file name to save to and keeps the answer in FileName, through the function given to
 * setChooser or, when none is set, through Qt's modal file dialog. That function is static and
 * shared by all SaveDialog objects. No file is written here.
 */
#include "save_dialog.h"

#include <QFileDialog>

namespace cordic::ui {
namespace {

SaveDialog::Chooser& chooser()
{
    static SaveDialog::Chooser current;
    return current;
}

} // namespace

void SaveDialog::setChooser(Chooser replacement) { chooser() = std::move(replacement); }

bool SaveDialog::Execute(QWidget* parent)
{
    std::optional<QString> chosen;
    if (chooser()) {
        chosen = chooser()(FileName);
    } else {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Without this option Qt would ask before accepting the name of an existing file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setSizeGripEnabled(true);
        if (!FileName.isEmpty())
            dialog.selectFile(FileName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!chosen)
        return false;
    // A cancel has returned above, so FileName then still holds the former name.
    FileName = *chosen;
    return true;
}

} // namespace cordic::ui
