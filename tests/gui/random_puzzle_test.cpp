// "ランダム問題..." in the desktop program: the dialog's choices and seed, the puzzle opened
// as a new document saved nowhere, the same seed making the same puzzle, the save question first.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "aid_window_support.h"
#include "analysis/aids/puzzle_generator.h"
#include "modal_driver.h"
#include "model/generated_comment.h"
#include "program_fixture.h"
#include "shell/menu_ids.h"

namespace vanoria::test {
namespace {

const std::vector<std::string> kSmall = {"11100", "10100", "11100", "00000", "00000"};

struct Choice {
    int width = 10;
    int height = 15;
    int colors = 2;
    QString goal = "一意";
    QString seed = "12345";
};

void Retype(QWidget* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// Fills the dialog in as the user would and presses 作成; `seenSeed` gets the seed it offered.
void AnswerRandomDialog(const Choice& choice, std::shared_ptr<QString> seenSeed) {
    WhenModalNamed("RANDOMPUZZLE", [choice, seenSeed](QWidget* dialog) {
        auto* seed = dialog->findChild<QLineEdit*>("seed");
        *seenSeed = seed->text();
        Retype(dialog->findChild<QSpinBox*>("width"), QString::number(choice.width));
        Retype(dialog->findChild<QSpinBox*>("height"), QString::number(choice.height));
        Retype(dialog->findChild<QSpinBox*>("colors"), QString::number(choice.colors));
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
            if (radio->text() == choice.goal) ClickBox(radio);
        Retype(seed, choice.seed);
        QTest::mouseClick(ButtonCalled(dialog, "作成"), Qt::LeftButton);
    });
}

std::vector<std::string> PictureRows() {
    const Model& model = App().model;
    std::vector<std::string> rows;
    for (int y = 0; y < model.DrawSize.y; ++y) {
        std::string row;
        for (int x = 0; x < model.DrawSize.x; ++x)
            row += "0123456789abcdef"[model.Cell(x, y).picture];
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> RowsOf(const GenerateResult& made) {
    std::vector<std::string> rows;
    for (int y = 0; y < made.height; ++y) {
        std::string row;
        for (int x = 0; x < made.width; ++x)
            row += "0123456789abcdef"[made.picture[size_t(y) * made.width + x]];
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

class RandomPuzzleTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

    MainWindow* OpenSaved() {
        MainWindow* window = program_.Open(kModePicture);
        if (!window) return nullptr;
        const std::string path = WritePictureFile(program_.Folder(), "small.pzb", kSmall);
        return OpenFromRecent(window, path) ? window : nullptr;
    }

    bool Make(MainWindow* window, const Choice& choice, QString* offered = nullptr) {
        auto seen = std::make_shared<QString>();
        AnswerRandomDialog(choice, seen);
        window->Action(kCmdRandomPuzzle)->trigger();
        if (offered) *offered = *seen;
        return !seen->isEmpty();
    }

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() { program_.Reset(); }
    void cleanup() { program_.Release(); }

    void theSameSeedMakesTheSamePuzzle() {
        MainWindow* window = OpenSaved();
        QVERIFY(window);
        const Choice choice;
        QString offered;
        QVERIFY(Make(window, choice, &offered));
        bool numeric = false;
        offered.toULongLong(&numeric);
        QVERIFY(numeric);
        const Model& model = App().model;
        QCOMPARE(int(model.DrawSize.x), 10);
        QCOMPARE(int(model.DrawSize.y), 15);
        const std::vector<std::string> first = PictureRows();
        uint32_t seed = 0;
        QVERIFY(GeneratedSeed(model, seed));
        QCOMPARE(seed, 12345u);

        // The puzzle is what the generator makes of the same choices.
        GenerateOptions options;
        options.width = 10;
        options.height = 15;
        options.colors = 2;
        options.goal = RepairGoal::Unique;
        options.seed = 12345;
        GenerateResult made;
        QCOMPARE(GeneratePuzzle(options, made), 1);
        QCOMPARE(first, RowsOf(made));

        // Made again from the same seed, after the question about the unsaved one.
        bool asked = false;
        WhenModal([&asked](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            asked = box && box->text() == QStringLiteral("セーブしますか？");
            if (box) QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        QVERIFY(Make(window, choice));
        QVERIFY(asked);
        QCOMPARE(PictureRows(), first);

        Choice other = choice;
        other.seed = "12346";
        WhenModal([](QDialog* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        QVERIFY(Make(window, other));
        QVERIFY(PictureRows() != first);
    }

    void theNewPuzzleIsSavedNowhere() {
        MainWindow* window = OpenSaved();
        QVERIFY(window);
        QVERIFY(Make(window, Choice{}));
        QCOMPARE(App().model.documentChanged, 1);
        QVERIFY(App().currentPath.empty());
        // An undo brings back the puzzle it replaced, with its file.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(PictureRows()[1].substr(0, 5), kSmall[1]);
        QCOMPARE(App().model.documentChanged, 0);
        QVERIFY(!App().currentPath.empty());
    }

    void cancellingTheDialogKeepsTheDocument() {
        MainWindow* window = OpenSaved();
        QVERIFY(window);
        const std::vector<std::string> before = PictureRows();
        bool shown = false;
        WhenModalNamed("RANDOMPUZZLE", [&shown](QWidget* dialog) {
            shown = true;
            QTest::mouseClick(ButtonCalled(dialog, "キャンセル"), Qt::LeftButton);
        });
        window->Action(kCmdRandomPuzzle)->trigger();
        QVERIFY(shown);
        QCOMPARE(PictureRows(), before);
        QCOMPARE(App().model.documentChanged, 0);
    }

    // The stop, pressed once the puzzle is being made: the dialog stays, the document too. The
    // largest puzzle takes many steps, so that the stop comes in one of them.
    void aStoppedPuzzleReplacesNothing() {
        MainWindow* window = OpenSaved();
        QVERIFY(window);
        const std::vector<std::string> before = PictureRows();
        QString status;
        WhenModalNamed("RANDOMPUZZLE", [&status](QWidget* dialog) {
            Retype(dialog->findChild<QSpinBox*>("width"), "100");
            Retype(dialog->findChild<QSpinBox*>("height"), "100");
            QPushButton* stop = ButtonCalled(dialog, "中止");
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (!stop->isEnabled()) return;
                poll.stop();
                QTest::mouseClick(stop, Qt::LeftButton);
            });
            poll.start(0);
            QTest::mouseClick(ButtonCalled(dialog, "作成"), Qt::LeftButton);
            status = dialog->findChild<QLabel*>("status")->text();
            QTest::mouseClick(ButtonCalled(dialog, "キャンセル"), Qt::LeftButton);
        });
        window->Action(kCmdRandomPuzzle)->trigger();
        QCOMPARE(status, QStringLiteral("中止しました"));
        QCOMPARE(PictureRows(), before);
        QCOMPARE(App().model.documentChanged, 0);
    }

    void aSeedThatIsNoNumberIsRefused() {
        MainWindow* window = OpenSaved();
        QVERIFY(window);
        const std::vector<std::string> before = PictureRows();
        QString status;
        WhenModalNamed("RANDOMPUZZLE", [&status](QWidget* dialog) {
            Retype(dialog->findChild<QLineEdit*>("seed"), "9999999999");
            QTest::mouseClick(ButtonCalled(dialog, "作成"), Qt::LeftButton);
            status = dialog->findChild<QLabel*>("status")->text();
            QTest::mouseClick(ButtonCalled(dialog, "キャンセル"), Qt::LeftButton);
        });
        window->Action(kCmdRandomPuzzle)->trigger();
        QCOMPARE(status, QStringLiteral("シードは 0 から 4294967295 までの数です"));
        QCOMPARE(PictureRows(), before);
    }
};

}  // namespace vanoria::test

QTEST_MAIN(vanoria::test::RandomPuzzleTest)
#include "random_puzzle_test.moc"
