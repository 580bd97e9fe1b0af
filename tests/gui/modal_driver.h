// Drives a modal dialog from a test: the action runs once the dialog is up, its loop is running
// and it is the active window, so that the keyboard focus is where a user would start typing.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vanoria::test {

namespace modal_detail {

constexpr int kPollMs = 5;

// The test function and data row a poller was set up in: the poller ends with them, so that a
// dialog that never came cannot leave it to answer another case's dialog.
struct ArmedIn {
    QByteArray function = QTest::currentTestFunction();
    QByteArray row = QTest::currentDataTag();
    bool Current() const {
        return function == QTest::currentTestFunction() && row == QTest::currentDataTag();
    }
};

// Polls the event loop until the visible modal widget is one `wanted` takes and is the active
// window, then hands it to `act` once.
inline void WhenActiveModal(std::function<bool(QWidget*)> wanted,
                            std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(kPollMs);
    const ArmedIn armed;
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (!armed.Current()) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !wanted(modal)) return;
        if (!modal->isActiveWindow()) {
            // As a window manager gives a new modal dialog the focus.
            modal->activateWindow();
            return;
        }
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

// A failed check returns from an answer early; the dialog must still close.
inline void RejectIfLeftOpen(const QPointer<QDialog>& dialog) {
    if (!dialog || !dialog->isVisible()) return;
    qWarning("WhenModal: the dialog %s was still open after the answer and is rejected",
             qPrintable(dialog->objectName()));
    dialog->reject();
}

}  // namespace modal_detail

// Waits (polling the event loop) for the next modal dialog and hands it to `act`, which must
// close it. Call before the code that opens the dialog.
inline void WhenModal(std::function<void(QDialog*)> act) {
    modal_detail::WhenActiveModal([](QWidget* w) { return qobject_cast<QDialog*>(w) != nullptr; },
                                  [act](QWidget* w) {
                                      QPointer<QDialog> dialog = qobject_cast<QDialog*>(w);
                                      act(dialog);
                                      modal_detail::RejectIfLeftOpen(dialog);
                                  });
}

// Waits for a visible modal widget with this object name (any, when empty) and hands it to
// `act` once; the wait ends with the test case.
inline void WhenModalNamed(const QString& name, std::function<void(QWidget*)> act) {
    modal_detail::WhenActiveModal(
        [name](QWidget* w) { return name.isEmpty() || w->objectName() == name; },
        [act](QWidget* w) {
            QPointer<QDialog> dialog = qobject_cast<QDialog*>(w);
            act(w);
            modal_detail::RejectIfLeftOpen(dialog);
        });
}

// Puts `path` (absolute, or relative to the dialog's folder) into a file dialog's name field,
// as a paste does, and clicks its Save or Open button; true when the dialog closed on that
// name. (QFileDialog::selectFile leaves the field alone while the field has the keyboard focus,
// which it has in an active dialog.)
inline bool ChooseFile(QDialog* dialog, const QString& path) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    if (!files) return false;
    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = files->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!name || !buttons) return false;
    name->setText(path);
    // The dialog's choice is the name, with the default suffix when it has none.
    const QString chosen = files->selectedFiles().value(0);
    if (!QFileInfo(chosen).fileName().startsWith(QFileInfo(path).fileName())) return false;
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole) continue;
        if (!button->isEnabled()) return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return !files->isVisible();
    }
    return false;
}

// Chooses `path` in the next file dialog, as ChooseFile does.
inline void WhenFileDialog(const QString& path) {
    WhenModal([path](QDialog* dialog) {
        QVERIFY2(ChooseFile(dialog, path), qPrintable("the file dialog did not take " + path));
    });
}

// OK in the scale dialog, then the picker closed without a choice; counts what was seen.
inline void AnswerImportDialogs(int* dialogsSeen) {
    WhenModalNamed("CHGMAGDLG", [=](QWidget* dialog) {
        ++*dialogsSeen;
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    WhenModalNamed("VersionDlg", [=](QWidget* dialog) {
        ++*dialogsSeen;
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

// Clicks a part of a scroll bar as the user would: the arrows (SC_ScrollBarAddLine,
// SC_ScrollBarSubLine) or the groove beside the handle (SC_ScrollBarAddPage, SC_ScrollBarSubPage).
inline void ClickBarPart(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, rect.center());
}

// A click on the box or the round button itself, where a user aims.
inline void ClickBox(QAbstractButton* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QStyle::SubElement indicator = qobject_cast<QRadioButton*>(box)
                                             ? QStyle::SE_RadioButtonIndicator
                                             : QStyle::SE_CheckBoxIndicator;
    const QRect r = box->style()->subElementRect(indicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, r.center());
}

}  // namespace vanoria::test
