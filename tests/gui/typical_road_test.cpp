// The typical road of making a puzzle by drawing, from the mode choice to a file on disk.
#include <QAction>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/logic_stat_window.h"
#include "modal_driver.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/frame_window.h"
#include "shell/main_client.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "shell/mode_dialog.h"
#include "views/cell_tiles.h"
#include "views/picture_view.h"
#include "views/toolbox.h"

using namespace vanoria;
using vanoria::test::WhenModal;

namespace {

// The centre of a palette colour or a tool button in the toolbox strip.
QPoint PaletteSpot(int color) {
    return {59 + 10 * (color - 1) + 5, 15};
}
QPoint ToolSpot(int tool) {
    return {234 + 24 * tool + 12, 15};
}

void DrawWithMouse(PictureView* view, QPoint fromCell, QPoint toCell) {
    const int m = Editor().EditMag();
    auto centre = [m](QPoint c) { return QPoint(c.x() * m + m / 2, c.y() * m + m / 2); };
    QWidget* viewport = view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre(fromCell));
    QTest::mouseMove(viewport, centre(toCell));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(toCell));
}

QStringList Rows(const Model& model, int w, int h) {
    QStringList rows;
    for (int y = 0; y < h; ++y) {
        QString row;
        for (int x = 0; x < w; ++x) row += QChar("0123456789abcdef"[model.Cell(x, y).picture]);
        rows << row;
    }
    return rows;
}

}  // namespace

// The mode choice, colours and tools in the toolbox, shapes drawn with the mouse, the analysis,
// a comment, the save dialog, the file read back by vanoria-cli, and the file opened again from
// the recent-file list.
class TypicalRoadTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private slots:
    void fromTheModeChoiceToAFileOnDisk() {
        QVERIFY(dir_.isValid());
        qputenv("windir", dir_.path().toLocal8Bit());  // the settings file goes there
        // Recovery copies too: one that an earlier run left would be offered at the start,
        // with no one to answer.
        qputenv("XDG_STATE_HOME", dir_.filePath("state").toLocal8Bit());
        QVERIFY(PrepareDocument(qApp->palette()));
        FrameWindow frame(0);
        WhenModal([](QDialog* d) {
            const QPoint picture =
                qobject_cast<ModeDialog*>(d)->ButtonRect(1).center();  // "問題絵柄作成"
            QTest::mousePress(d, Qt::LeftButton, {}, picture);
            QTest::mouseRelease(d, Qt::LeftButton, {}, picture);
        });
        const int mode = ChooseMode(nullptr, 0);
        QCOMPARE(mode, int(kModePicture));
        SetMode(&frame, mode);
        MainWindow* window = TheMainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget* toolbox = ToolboxWindow();
        QVERIFY(toolbox);
        Model& model = App().model;

        // "ツールボックスポップアップ(&T)" floats the toolbox and gives the band above the clues
        // back.
        const int dockedTop = window->Client()->Layout().pictureTop;
        window->Command(kCmdToolboxPopup);
        QVERIFY(ToolboxPopupWindow());
        QVERIFY(window->Action(kCmdToolboxPopup)->isChecked());
        QCOMPARE(int(window->Client()->Layout().toolboxMargin), 10);
        QCOMPARE(window->Client()->Layout().pictureTop, dockedTop - 30);
        window->Command(kCmdToolboxPopup);
        QVERIFY(!ToolboxPopupWindow());
        QCOMPARE(window->Client()->Layout().pictureTop, dockedTop);
        toolbox = ToolboxWindow();

        // A red line, then a green filled rectangle.
        QTest::mouseClick(toolbox, Qt::LeftButton, {}, PaletteSpot(2));
        QTest::mouseClick(toolbox, Qt::LeftButton, {}, ToolSpot(kToolLine));
        QCOMPARE(int(GetCurrentTool()), int(kToolLine));
        DrawWithMouse(window->Picture(), {0, 0}, {4, 1});
        QTest::mouseClick(toolbox, Qt::LeftButton, {}, PaletteSpot(3));
        QTest::mouseClick(toolbox, Qt::LeftButton, {}, ToolSpot(kToolRectFill));
        DrawWithMouse(window->Picture(), {3, 3}, {1, 2});
        const QStringList drawn = {"22000", "00222", "03330", "03330", "00000"};
        QCOMPARE(Rows(model, 5, 5), drawn);
        QCOMPARE(model.documentChanged, 1);
        // The clues followed: row 1 is one red run of 3; column 1 a red 1 over a green 2.
        QCOMPARE(int(model.Row(1).count), 1);
        QCOMPARE(int(model.Row(1).items[0].number), 3);
        QCOMPARE(int(model.Column(1).count), 2);
        QCOMPARE(int(model.Column(1).items[0].color), 2);
        QCOMPARE(int(model.Column(1).items[1].number), 2);
        QCOMPARE(int(model.Column(1).items[1].color), 3);

        // "解析(&C)": the analysis answers with the result window.
        window->Command(kCmdAnalyse);
        QVERIFY(IsLogicStatOpen());
        QVERIFY(CurrentLogicStatTexts().status.startsWith(QStringLiteral("答えは")));
        QCOMPARE(Rows(model, 5, 5), drawn);  // the answer is the picture drawn
        QTest::mouseClick(LogicStatWindow()->findChild<QPushButton*>("1"), Qt::LeftButton);

        WhenModal([](QDialog* d) {
            d->findChild<QLineEdit*>("1039")->setText("ねこ");
            d->accept();
        });
        window->Command(kCmdComments);

        const QString path = dir_.filePath("drawn.pzb");
        vanoria::test::WhenFileDialog(path);
        window->Command(kCmdSave);  // a new puzzle: the save dialog asks for the name
        QVERIFY(QFile::exists(path));
        QCOMPARE(model.documentChanged, 0);
        QCOMPARE(App().settings.recentFiles[0], path.toStdString());
        QVERIFY(window->windowHandle()->title().endsWith(path));

        QProcess cli;
        cli.start(VANORIA_CLI, {"info", "--json", path});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        const QJsonObject info = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
        QCOMPARE(info["width"].toInt(), 35);
        QCOMPARE(info["problemComment"].toString(), QString("ねこ"));
        const QJsonArray picture = info["picture"].toArray();
        for (int y = 0; y < drawn.size(); ++y) QCOMPARE(picture[y].toString().left(5), drawn[y]);
        QCOMPARE(picture[6].toString(), QString(35, '0'));

        // New, then the recent-file item brings the picture back.
        window->Command(kCmdNew);
        QCOMPARE(Rows(model, 5, 5), QStringList(5, "00000"));
        window->Command(kCmdRecentFirst);
        QCOMPARE(Rows(model, 5, 5), drawn);
        QCOMPARE(App().currentPath, path.toStdString());

        // "表示倍率(&M)": a new cell size reaches the tiles, the layout and the cell under the
        // mouse.
        WhenModal([](QDialog* d) {
            auto* value = d->findChild<QLineEdit*>("1029");
            value->setText("20");
            d->accept();
        });
        window->Command(kCmdViewScale);
        QCOMPARE(int(App().settings.EditMag), 20);
        QCOMPARE(Tiles().side, 18);
        QCOMPARE(int(window->Client()->Layout().pictureLeft), 20 * model.NumberSize.y + 22);
        QCOMPARE(window->Picture()->PixelToCell(45, 25), (CellPos{2, 1}));
        DestroyMainWindow();
        ReleaseDocument();
    }
};

QTEST_MAIN(TypicalRoadTest)
#include "typical_road_test.moc"
