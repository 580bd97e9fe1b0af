// The small dialogs: comments, colour, scale and edit size, with accepted and refused inputs.
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>
#include <cstring>

#include "dialogs/color_dialog.h"
#include "dialogs/comments_dialog.h"
#include "dialogs/dialog_messages.h"
#include "dialogs/edit_size_dialog.h"
#include "dialogs/scale_dialog.h"
#include "modal_driver.h"
#include "model/sjis.h"

namespace vanoria {

using test::ClickBarPart;
using test::WhenModal;

// Runs the small modal dialogs without a user. WhenModal is given a callback before the blocking
// call that opens a dialog; the callback finds controls by object name through Child, types or
// steps, then accepts or rejects, and the call's result and the model are checked once it returns.
// Only the size field test builds its dialog directly and never opens it. One model serves the
// whole class, so each test that uses it first sets the sizes or comments it relies on.
template <typename T>
T* Child(QWidget* dialog, const char* id) {
    T* child = dialog->findChild<T*>(QLatin1String(id));
    // qFatal ends the program, so callers can use the returned pointer without a null check.
    if (!child) qFatal("no control %s", id);
    return child;
}

class DialogsTest : public QObject {
    Q_OBJECT
    Model model;
    // Texts the dialogs would show the user, caught by the handler set in initTestCase.
    QStringList messages;

  private slots:
    void initTestCase() {
        QVERIFY(ModelAllocate(model));
        SetMessageHandler([this](QWidget*, const QString& text) { messages << text; });
    }
    // Qt Test calls this before each test and each data row, so counts of messages start from
    // nothing.
    void init() { messages.clear(); }

    void editSizeFields_data();
    void editSizeFields();
    void editSizesResizesTheModelOnce();
    void editSizesCancelChangesNothing();
    void scaleSteps();
    void scaleText_data();
    void scaleText();
    void scaleReentryReturnsCurrent();
    void colorDialogShowsAndSteps();
    void colorCancelKeepsTheColour();
    void colorDialogWarnsOfColoursThatRunTogether();
    void comments_data();
    void comments();
    void commentsRefusedTextKeepsTheDialog();
    void commentsReentryDoesNothing();
};

void DialogsTest::editSizeFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");  // the size after OK; -1: unchanged
    // Accepted sizes run from 1 to 320 and go up to the next multiple of 5: 7 gives 10, 12 gives
    // 15 and 1 gives 5. Any other text leaves the old size.
    QTest::newRow("7 rounds up") << "1020"
                                 << "7" << 10;
    QTest::newRow("320 stays") << "1020"
                               << "320" << 320;
    QTest::newRow("321 refused") << "1020"
                                 << "321" << -1;
    QTest::newRow("0 refused") << "1020"
                               << "0" << -1;
    QTest::newRow("-5 refused") << "1020"
                                << "-5" << -1;
    QTest::newRow("12a refused") << "1020"
                                 << "12a" << -1;
    QTest::newRow("empty refused") << "1020"
                                   << "" << -1;
    // The leading blank is not trimmed away, so the text is not taken as a number.
    QTest::newRow("blank refused") << "1021"
                                   << " 15" << -1;
    // This is 2^32 + 10. Cut to 32 bits it would pass as 10, so the check must see the whole
    // value.
    QTest::newRow("huge refused") << "1021"
                                  << "4294967306" << -1;
    QTest::newRow("rows 1 gives 5") << "1021"
                                    << "1" << 5;
    QTest::newRow("frame beyond the note") << "1024"
                                           << "200" << 200;
    QTest::newRow("row frame 12") << "1025"
                                  << "12" << 15;
}

void DialogsTest::editSizeFields() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, expected);
    // The clue sizes come first, 10 and 15, then the picture sizes, 35 and 30. Repeating this for
    // each row keeps an earlier row from changing the old values.
    QVERIFY(ModelResize(model, 10, 15, 35, 30, 1, 0));
    EditSizeDialog dialog(nullptr, model);
    auto* edit = Child<QLineEdit>(&dialog, field.toLatin1().constData());
    edit->clear();
    QTest::keyClicks(edit, text);
    const EditedSizes s = dialog.Sizes();
    const int16_t got[] = {s.drawSize.x, s.drawSize.y, s.numberSize.x, s.numberSize.y};
    const int16_t old[] = {35, 30, 10, 15};
    // The position of the control's name in this list is also the position of its size in got and
    // old.
    const int index = QStringList{"1020", "1021", "1024", "1025"}.indexOf(field);
    QCOMPARE(got[index], expected < 0 ? old[index] : expected);
    // The untouched fields still hold valid numbers, so OK counts as a change either way.
    QVERIFY(s.changed);
}

void DialogsTest::editSizesResizesTheModelOnce() {
    QVERIFY(ModelResize(model, 10, 15, 35, 30, 1, 0));
    // Starting at -1 shows that the callback ran: the refused nested call must turn it into 0.
    int nested = -1;
    WhenModal([&](QDialog* d) {
        nested = EditSizes(nullptr, model);  // a second route while it is open
        // The 12 becomes 15 and the 7 below becomes 10, while the two fields left alone keep 30
        // and 10.
        Child<QLineEdit>(d, "1020")->setText("12");
        Child<QLineEdit>(d, "1025")->setText("7");
        d->accept();
    });
    QCOMPARE(EditSizes(nullptr, model), 1);
    QCOMPARE(nested, 0);
    QCOMPARE(model.DrawSize.x, 15);
    QCOMPARE(model.DrawSize.y, 30);
    QCOMPARE(model.NumberSize.x, 10);
    QCOMPARE(model.NumberSize.y, 10);
}

void DialogsTest::editSizesCancelChangesNothing() {
    QVERIFY(ModelResize(model, 10, 15, 35, 30, 1, 0));
    WhenModal([](QDialog* d) {
        Child<QLineEdit>(d, "1020")->setText("100");
        d->reject();
    });
    QCOMPARE(EditSizes(nullptr, model), 0);
    // The 100 typed before the cancel never reaches the model.
    QCOMPARE(model.DrawSize.x, 35);
}

void DialogsTest::scaleSteps() {
    WhenModal([](QDialog* d) {
        auto* bar = Child<QScrollBar>(d, "1028");
        auto* value = Child<QLineEdit>(d, "1029");
        QCOMPARE(Child<QLabel>(d, "1030")->text(), QString("100"));
        QCOMPARE(Child<QLabel>(d, "1031")->text(), QString("1000"));
        QCOMPARE(value->text(), QString("150"));
        // A click on the bar's page area adds 4, from 150 to 154, and a click on its arrow takes
        // off 1. The text field follows both.
        ClickBarPart(bar, QStyle::SC_ScrollBarAddPage);
        QCOMPARE(bar->value(), 154);
        QCOMPARE(value->text(), QString("154"));
        ClickBarPart(bar, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(value->text(), QString("153"));
        bar->triggerAction(QAbstractSlider::SliderToMaximum);  // the right end
        QCOMPARE(value->text(), QString("1000"));
        d->accept();
    });
    const ScaleChoice c = ChooseScale(nullptr, "印刷倍率", 100, 1000, 150);
    // The arguments are lowest, highest and current value, so the right end returns 1000.
    QCOMPARE(c.value, 1000);
    QVERIFY(c.changed);
}

void DialogsTest::scaleText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // The range is 3 to 50 and the current value 15. A whole number within it is taken; the rest
    // falls back to 15 and the dialog still closes.
    QTest::newRow("typed number") << "12" << 12;
    QTest::newRow("lowest") << "3" << 3;
    QTest::newRow("letters") << "abc" << 15;
    QTest::newRow("minus only") << "-" << 15;
    QTest::newRow("trailing letter") << "20x" << 15;
    QTest::newRow("above the range") << "2000" << 15;
    QTest::newRow("below the range") << "-4" << 15;
    QTest::newRow("empty") << "" << 15;
}

void DialogsTest::scaleText() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    WhenModal([&](QDialog* d) {
        auto* value = Child<QLineEdit>(d, "1029");
        // The field opens with the current value, which would otherwise run together with the
        // typed digits.
        value->clear();
        QTest::keyClicks(value, text);
        QTest::keyClick(value, Qt::Key_Return);  // the default button
    });
    const ScaleChoice c = ChooseScale(nullptr, "表示倍率", 3, 50, 15);
    QCOMPARE(c.value, expected);
    // Falling back to the current value counts as no change, even though the dialog was accepted.
    QCOMPARE(c.changed, expected != 15);
}

void DialogsTest::scaleReentryReturnsCurrent() {
    ScaleChoice nested{};
    WhenModal([&](QDialog* d) {
        nested = ChooseScale(nullptr, "表示倍率", 1, 50, 4);
        d->reject();
    });
    const ScaleChoice outer = ChooseScale(nullptr, "表示倍率", 1, 50, 9);
    // The nested call gives back its own current value, 4, and not the 9 of the dialog already
    // open.
    QCOMPARE(nested.value, 4);
    QVERIFY(!nested.changed);
    QCOMPARE(outer.value, 9);
    QVERIFY(!outer.changed);
}

void DialogsTest::colorDialogShowsAndSteps() {
    const uint32_t start = 0x80FF40;  // red 64, green 255, blue 128
    WhenModal([](QDialog* d) {
        QCOMPARE(d->windowTitle(), QString("現在色の変更"));
        // The three arrays run in parallel, in the order red, green, blue.
        const char* values[] = {"1032", "1033", "1034"};
        const char* bars[] = {"1035", "1036", "1037"};
        const int expected[] = {64, 255, 128};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Child<QLabel>(d, values[i])->text(), QString::number(expected[i]));
            QCOMPARE(Child<QScrollBar>(d, bars[i])->value(), expected[i]);
        }
        auto* red = Child<QScrollBar>(d, "1035");
        // Red goes from 64 to 80 and then back one step to 79, the value the sample and the result
        // must show.
        ClickBarPart(red, QStyle::SC_ScrollBarAddPage);  // +16
        QCOMPARE(Child<QLabel>(d, "1032")->text(), QString("80"));
        ClickBarPart(red, QStyle::SC_ScrollBarSubLine);
        Child<QScrollBar>(d, "1037")->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(Child<QLabel>(d, "1034")->text(), QString("255"));
        Child<QScrollBar>(d, "1036")->triggerAction(QAbstractSlider::SliderToMinimum);
        // The sample shows the working colour.
        const QImage shot = d->grab().toImage();
        QVERIFY(shot.pixelColor(Child<QWidget>(d, "swatch")->mapTo(d, QPoint(40, 30))) ==
                QColor(79, 0, 255));
        d->accept();
    });
    // Red is the lowest byte: 79 is 0x4F, green is 0 and blue 255, which makes 0xFF004F.
    QCOMPARE(ChangeColor(nullptr, "現在色の変更", start), uint32_t(0xFF004F));
}

void DialogsTest::colorCancelKeepsTheColour() {
    WhenModal([](QDialog* d) {
        // Two channels are moved first, so getting the start colour back shows that the working
        // colour was dropped.
        Child<QScrollBar>(d, "1035")->triggerAction(QAbstractSlider::SliderToMaximum);
        ClickBarPart(Child<QScrollBar>(d, "1036"), QStyle::SC_ScrollBarSubPage);
        d->reject();
    });
    QCOMPARE(ChangeColor(nullptr, "スペース色の変更", 0x80FF40), uint32_t(0x80FF40));
}

// Entry 1 of a palette beside a green of the same lightness: a deuteranope sees both alike.
void DialogsTest::colorDialogWarnsOfColoursThatRunTogether() {
    const uint32_t palette[] = {0xFFFFFF, 0x2828C8, 0x000000, 0x14786E};  // red 200,40,40
    bool shown = false, hidden = false, again = false;
    WhenModal([&](QDialog* d) {
        auto* warning = Child<QLabel>(d, "confusableWarning");
        const QString pair = QStringLiteral("色 1 と色 3 は2型色覚の人には見分けにくい色です。");
        shown = warning->isVisible() && warning->text() == pair;
        // Blue all the way up: a magenta nobody takes for that green.
        auto* blue = Child<QScrollBar>(d, "1037");
        blue->triggerAction(QAbstractSlider::SliderToMaximum);
        hidden = warning->isHidden() && warning->text().isEmpty();
        blue->triggerAction(QAbstractSlider::SliderToMinimum);
        ClickBarPart(blue, QStyle::SC_ScrollBarAddPage);  // blue 16
        ClickBarPart(blue, QStyle::SC_ScrollBarAddPage);  // blue 32
        again = warning->isVisible() && warning->text() == pair;
        d->reject();
    });
    QCOMPARE(ChangeColor(nullptr, "現在色の変更", palette[1], {palette, 4, 1}), palette[1]);
    QVERIFY(shown);
    QVERIFY(hidden);
    QVERIFY(again);
    // Without a palette there is nothing to compare with.
    WhenModal([&](QDialog* d) {
        shown = Child<QLabel>(d, "confusableWarning")->isVisible();
        d->reject();
    });
    ChangeColor(nullptr, "スペース色の変更", palette[1]);
    QVERIFY(!shown);
}

void DialogsTest::comments_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("bytes");  // the stored Shift-JIS length
    QTest::newRow("ascii") << "cat"
                           << "cat" << 3;
    // Each full-width character takes two bytes in Shift-JIS, 6 for three. The half-width kana in
    // the next row take one each.
    QTest::newRow("kana and kanji") << "ねこ猫"
                                    << "ねこ猫" << 6;
    QTest::newRow("half-width kana") << "ﾈｺ"
                                     << "ﾈｺ" << 2;
    QTest::newRow("511 bytes fit") << QString(511, 'a') << QString(511, 'a') << 511;
    // The limit is 511 bytes, and longer text is shortened without a message.
    QTest::newRow("long ascii is cut") << QString(600, 'a') << QString(511, 'a') << 511;
    // 255 double-byte characters take 510 bytes; the 256th would split at byte 511.
    QTest::newRow("double-byte cut between characters")
        << QString(300, QChar(0x3042)) << QString(255, QChar(0x3042)) << 510;
    QTest::newRow("empty") << ""
                           << "" << 0;
}

void DialogsTest::comments() {
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(int, bytes);
    std::strcpy(model.problemComment, "old");
    std::strcpy(model.answerComment, "ans");
    // Cleared here so that the 1 checked at the end can only come from this dialog.
    model.documentChanged = 0;
    WhenModal([&](QDialog* d) {
        auto* edit = Child<QLineEdit>(d, "1039");
        QCOMPARE(edit->text(), QString("old"));
        QCOMPARE(Child<QLineEdit>(d, "1040")->text(), QString("ans"));
        edit->setText(text);
        d->accept();
    });
    QCOMPARE(EditComments(nullptr, model), 1);
    // The length is counted in stored bytes, not characters, and shows that the text ends where it
    // should.
    QCOMPARE(int(std::strlen(model.problemComment)), bytes);
    QCOMPARE(QString::fromStdString(SjisToUtf8(model.problemComment)), stored);
    // The second field was not edited and must come back unchanged after the round trip through
    // the dialog.
    QCOMPARE(model.answerComment, "ans");
    QCOMPARE(model.documentChanged, 1);
    QVERIFY(messages.isEmpty());
}

void DialogsTest::commentsRefusedTextKeepsTheDialog() {
    std::strcpy(model.problemComment, "old");
    std::strcpy(model.answerComment, "");
    model.documentChanged = 0;
    bool stillOpen = false;
    WhenModal([&](QDialog* d) {
        // This field is valid on its own. It must still not be stored, since one refused field
        // holds back both.
        Child<QLineEdit>(d, "1039")->setText("ok");
        // The emoji has no Shift-JIS form, so the text cannot be stored.
        Child<QLineEdit>(d, "1040")->setText(QString::fromUtf8("smile 😀"));
        d->accept();  // refused: the dialog stays
        stillOpen = d->isVisible();
        // The refused accept left the dialog open, so it has to be closed here or EditComments
        // would not return.
        d->reject();
    });
    QCOMPARE(EditComments(nullptr, model), 0);
    QVERIFY(stillOpen);
    QCOMPARE(messages.size(), 1);
    // The old text is intact, so both fields are checked before either is written.
    QCOMPARE(model.problemComment, "old");
    QCOMPARE(model.documentChanged, 0);
}

void DialogsTest::commentsReentryDoesNothing() {
    int nested = -1;
    WhenModal([&](QDialog* d) {
        nested = EditComments(nullptr, model);  // returns at once, showing nothing
        d->reject();
    });
    // The outer dialog still works after the nested call and reports its own cancel.
    QCOMPARE(EditComments(nullptr, model), 0);
    QCOMPARE(nested, 0);
}

}  // namespace vanoria

QTEST_MAIN(vanoria::DialogsTest)
#include "dialogs_test.moc"
