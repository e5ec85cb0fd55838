// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_dialog.h"

#include <QFileDialog>
#include <utility>

namespace cordic::ui {

SaveDialog::SaveDialog(Chooser chooser) : chooser_(std::move(chooser)) {}

bool SaveDialog::Execute(QWidget* parent)
{
    std::optional<QString> chosen;
    if (chooser_) {
        chosen = chooser_(FileName);
    } else {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setSizeGripEnabled(true);
        if (!FileName.isEmpty())
            dialog.selectFile(FileName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

} // namespace cordic::ui
