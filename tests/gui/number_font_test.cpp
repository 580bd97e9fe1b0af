// "数字のフォント(&F)" in the desktop program: the dialog offers faces and styles but no size,
// since the clue numbers take theirs from the cells; the face the user clicks is the one used.
#include <QAction>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "modal_driver.h"
#include "shell/menu_ids.h"
#include "shell_fixture.h"
#include "views/number_fonts.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

constexpr const char* kChosenFace = "IPAMincho";

// A visible field that takes whole numbers: the font size's.
bool OffersASize(const QFontDialog& dialog) {
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (edit->isVisible() && qobject_cast<const QIntValidator*>(edit->validator())) return true;
    return false;
}

// Clicks the face's row in the dialog's visible list of faces.
bool ClickFace(const QFontDialog& dialog, const QString& face) {
    for (QListView* list : dialog.findChildren<QListView*>()) {
        if (!list->isVisible() || !list->model()) continue;
        const QModelIndexList found = list->model()->match(
            list->model()->index(0, 0), Qt::DisplayRole, face, 1, Qt::MatchFixedString);
        if (found.isEmpty()) continue;
        list->scrollTo(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(found.front()).center());
        return true;
    }
    return false;
}

// Clicks the dialog's OK button; false when it is not to be seen.
bool ClickOk(const QFontDialog& dialog) {
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        QPushButton* ok = box->button(QDialogButtonBox::Ok);
        if (!ok || !ok->isVisible()) continue;
        QTest::mouseClick(ok, Qt::LeftButton);
        return true;
    }
    return false;
}

}  // namespace

class NumberFontTest : public QObject {
    Q_OBJECT
    ShellFixture shell_;

  private slots:
    void initTestCase() { QVERIFY(shell_.Start(this)); }
    void init() { ShellFixture::Reset(); }

    void theDialogOffersNoSizeAndTheFaceIsUsed() {
        MainWindow* window = shell_.OpenMainWindow(kModePicture, [](Settings& s) {
            s.EditFontName = "IPAGothic";
            s.EditMag = 16;
        });
        QVERIFY(window);
        const int cellSized = NumberFont(1).pixelSize();
        bool sizeOffered = true, faceFound = false, okShown = false;
        WhenModal([&](QDialog* d) {
            auto* dialog = qobject_cast<QFontDialog*>(d);
            QVERIFY(dialog);
            sizeOffered = OffersASize(*dialog);
            faceFound = ClickFace(*dialog, QString::fromLatin1(kChosenFace));
            okShown = ClickOk(*dialog);
        });
        window->Action(kCmdNumberFont)->trigger();
        QVERIFY(!sizeOffered);
        QVERIFY(faceFound);
        QVERIFY(okShown);
        QCOMPARE(NumberFontDescription().family(), QString::fromLatin1(kChosenFace));
        QCOMPARE(QFontInfo(NumberFont(1)).family(), QString::fromLatin1(kChosenFace));
        QCOMPARE(NumberFont(1).pixelSize(), cellSized);
        QCOMPARE(App().settings.EditFontName, std::string(kChosenFace));
    }
};

QTEST_MAIN(NumberFontTest)
#include "number_font_test.moc"
