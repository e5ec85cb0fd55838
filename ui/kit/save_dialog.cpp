// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_dialog.h"

#include "dialogs.h"

namespace cordic::ui {

bool SaveDialog::Execute(QWidget* parent)
{
    SaveFileRequest request;
    request.offered = FileName;
    request.askBeforeReplacing = false;
    const std::optional<QString> chosen = dialogs_.saveFileName(parent, request);
    if (!chosen)
        return false;
    // Reached only on a confirm, so a cancelled dialog leaves the earlier name to be offered next
    // time.
    FileName = *chosen;
    return true;
}

} // namespace cordic::ui
