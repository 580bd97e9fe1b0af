// The "OK" and "ｷｬﾝｾﾙ" buttons every small dialog ends with.
#pragma once

#include <QCoreApplication>

class QDialog;
class QDialogButtonBox;

namespace vanoria {

// OK (the default button) accepts the dialog, ｷｬﾝｾﾙ rejects it; the caller places the box.
// `cancelCaption` names the cancel button; the newer dialogs spell it "キャンセル".
QDialogButtonBox* OkCancelButtons(QDialog* dialog,
                                  const char* cancelCaption = QT_TRANSLATE_NOOP("DialogButtons",
                                                                                "ｷｬﾝｾﾙ"));

}  // namespace vanoria
