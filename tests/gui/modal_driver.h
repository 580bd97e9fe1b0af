// Drives a modal dialog from a test: the action runs once the dialog is up and its loop is running.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vanoria::test {

// Waits (polling the event loop) for the next modal dialog and hands it to `act`, which must
// close it. Call before the code that opens the dialog.
inline void WhenModal(std::function<void(QDialog*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
        // A failed check returns from `act` early; the dialog must still close.
        if (dialog->isVisible()) dialog->reject();
    });
    timer->start();
}

// Polls until a visible modal widget with this object name (any, when empty) is up, hands it
// to `act` once, and gives up after a few seconds.
inline void WhenModalNamed(const QString& name, std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    auto* ticks = new int(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        bool match = modal && modal->isVisible() && (name.isEmpty() || modal->objectName() == name);
        if (!match && ++*ticks < 1000) return;
        timer->stop();
        timer->deleteLater();
        delete ticks;
        if (match) act(modal);
    });
    timer->start();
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
