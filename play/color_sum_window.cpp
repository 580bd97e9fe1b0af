// The colour-sum window: its table of figures, the dialog's texts and the swatches.
#include "play/color_sum_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "dialogs/tool_window.h"
#include "model/clues.h"
#include "views/editor_state.h"
#include "views/spoken_texts.h"
#include "views/warning_beep.h"

namespace vanoria {
namespace {

constexpr int kSumRows = kColorCount;
constexpr int kFirstMarkId = 1045;
constexpr int kFirstSwatchId = 1092;
constexpr int kSwatchWidth = 24, kSwatchHeight = 14;
// The id of the too-long mark of line i, after the ids of the sums.
constexpr int kFirstLongMarkId = 1200;
constexpr int kLongMarkColumn = 4;
// Beside the ○ or ×: the colour has a clue that needs more cells than its line holds.
constexpr const char* kTextLongMark = QT_TRANSLATE_NOOP("ColorSumWindow", "！");
constexpr const char* kTextLongTip =
    QT_TRANSLATE_NOOP("ColorSumWindow", "%1 の数字が列に入りきりません");
constexpr const char* kTextLongTipTotal =
    QT_TRANSLATE_NOOP("ColorSumWindow", "数字が列に入りきらない色があります");

struct ColorSumState {
    ColorSumRow rows[kSumRows];
    QPointer<QDialog> window;
    ColorSumState() {
        for (int i = 0; i < kSumRows; ++i) {
            rows[i].swatchId = i == 0 ? 0 : kFirstSwatchId + i;
            rows[i].markId = kFirstMarkId + 3 * i;
            rows[i].columnSumId = kFirstMarkId + 1 + 3 * i;
            rows[i].rowSumId = kFirstMarkId + 2 + 3 * i;
            rows[i].longMarkId = kFirstLongMarkId + i;
        }
    }
};

ColorSumState& Sums() {
    static ColorSumState state;
    return state;
}

// Red is in the lowest byte: 0x0000FF gives pure red, not blue.
QColor FromColorRef(uint32_t c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

const uint32_t* ShownColorTable() {
    const Model* model = Editor().model;
    return model ? model->ColorTable : kStartColors;
}

// One colour's swatch: a black frame, a sunken frame inside it, the colour of the table.
class SumSwatch : public QWidget {
  public:
    SumSwatch(QWidget* parent, int color) : QWidget(parent), color_(color) {
        setObjectName(QStringLiteral("KivNemwaChkColorClass"));
        setFixedSize(kSwatchWidth, kSwatchHeight);
        // Qt does not clear the background with this attribute, so paintEvent has to cover every
        // pixel; its first, full-size fill does.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int w = width(), h = height();
        const QPalette& pal = palette();
        // The window frame's colour: black in a light palette.
        p.fillRect(0, 0, w, h, pal.color(QPalette::WindowText));
        p.fillRect(1, 1, w - 2, h - 2, pal.color(QPalette::Light));  // right and bottom
        p.fillRect(1, 1, w - 3, 1, pal.color(QPalette::Dark));       // top
        p.fillRect(1, 1, 1, h - 3, pal.color(QPalette::Dark));       // left
        p.fillRect(2, 2, w - 4, h - 4, FromColorRef(ShownColorTable()[color_]));
    }

  private:
    int color_;
};

// The table's Gothic, as much larger than the application's font as 10 points are than the
// usual 9, so that it grows with the font the user chose.
QFont TableFont(QFont font) {
    constexpr double kTableShare = 10.0 / 9.0;
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"),
                      QStringLiteral("monospace")});
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * kTableShare);
    else
        font.setPixelSize(int(font.pixelSize() * kTableShare + 0.5));
    return font;
}

QLabel* AddText(QDialog* window, QGridLayout* grid, const QString& text, int row, int column,
                int id = 0, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, window);
    // The id as object name is what Control searches for. Fixed texts pass 0 and stay unnamed.
    if (id) label->setObjectName(QString::number(id));
    label->setAlignment(align);
    grid->addWidget(label, row, column);
    return label;
}

void AddSumLine(QDialog* window, QGridLayout* grid, ColorSumRow& r, int i, int gridRow) {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    if (i == 0) {
        AddText(window, grid, QStringLiteral("Total"), gridRow, 0);
    } else {
        auto* swatch = new SumSwatch(window, i);
        grid->addWidget(swatch, gridRow, 0);
        r.swatchWindow = swatch;
    }
    AddText(window, grid, QString(), gridRow, 1, r.markId, Qt::AlignCenter);
    AddText(window, grid, QString(), gridRow, 2, r.columnSumId, right);
    AddText(window, grid, QString(), gridRow, 3, r.rowSumId, right);
    AddText(window, grid, QString(), gridRow, kLongMarkColumn, r.longMarkId, Qt::AlignCenter);
}

QDialog* MakeWindow(QWidget* owner) {
    auto* window = new QDialog(owner);
    MakeToolWindow(window, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(QStringLiteral("LogicCheck"));
    window->setWindowTitle(QCoreApplication::translate("ColorSumWindow", "縦横の数字の和"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    window->setFont(TableFont(window->font()));
    auto* grid = new QGridLayout(window);
    auto* note =
        AddText(window, grid,
                QCoreApplication::translate("ColorSumWindow",
                                            "縦横の各色の和が正しいものは○印、正しくないもの×印が"
                                            "ついてます。"),
                0, 0);
    note->setWordWrap(true);
    grid->addWidget(note, 0, 0, 1, kLongMarkColumn + 1);
    const char* headings[] = {
        QT_TRANSLATE_NOOP("ColorSumWindow", "色"), QT_TRANSLATE_NOOP("ColorSumWindow", "印"),
        QT_TRANSLATE_NOOP("ColorSumWindow", "横"), QT_TRANSLATE_NOOP("ColorSumWindow", "縦")};
    for (int c = 0; c < 4; ++c)
        AddText(window, grid, QCoreApplication::translate("ColorSumWindow", headings[c]), 1, c, 0,
                Qt::AlignCenter);
    ColorSumState& s = Sums();
    // The colours from 1 down, the Total line under them.
    for (int i = 0; i < kSumRows; ++i)
        AddSumLine(window, grid, s.rows[i], i, i == 0 ? 1 + kSumRows : 1 + i);
    auto* ok = new QPushButton(QStringLiteral("OK"), window);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    grid->addWidget(ok, 2 + kSumRows, 0, 1, kLongMarkColumn + 1, Qt::AlignCenter);
    // OK and Esc (the dialog's reject) close it.
    QObject::connect(ok, &QPushButton::clicked, window, [] { CloseColorSumWindow(); });
    QObject::connect(window, &QDialog::rejected, window, [] { CloseColorSumWindow(); });
    return window;
}

// The swatch of line i as the colour table holds it now, both its colour and the name a screen
// reader gives it ("色4（青）"): a colour changes, or another document brings its own.
void ShowSwatch(int i, const ColorSumRow& r) {
    if (!r.swatchWindow) return;
    r.swatchWindow->setAccessibleName(ColorWords(ShownColorTable(), i));
    r.swatchWindow->update();
}

// Null when no window is open or no child has that id and type, so callers test the result.
template <typename Widget>
Widget* Control(int id) {
    QDialog* window = Sums().window;
    return window ? window->findChild<Widget*>(QString::number(id)) : nullptr;
}

const char* Mark(bool equal) {
    return equal ? "○" : "×";
}

// `tooLong` names the first line whose clue of this colour cannot fit (empty for none).
void ShowLine(int i, const ColorSumRow& r, bool equal, const QString& tooLong) {
    if (auto* mark = Control<QLabel>(r.markId)) mark->setText(QString::fromUtf8(Mark(equal)));
    if (auto* longMark = Control<QLabel>(r.longMarkId)) {
        longMark->setText(tooLong.isEmpty()
                              ? QString()
                              : QCoreApplication::translate("ColorSumWindow", kTextLongMark));
        longMark->setToolTip(
            tooLong.isEmpty() ? QString()
            : i == 0          ? QCoreApplication::translate("ColorSumWindow", kTextLongTipTotal)
                     : QCoreApplication::translate("ColorSumWindow", kTextLongTip).arg(tooLong));
    }
    if (auto* column = Control<QLabel>(r.columnSumId))
        column->setText(QString::asprintf("%ld", long(r.columnSum)));
    if (auto* row = Control<QLabel>(r.rowSumId))
        row->setText(QString::asprintf("%ld", long(r.rowSum)));
    ShowSwatch(i, r);
}

// Colours of the clues that need more cells than their line holds: no picture has them, even
// where the two sums agree. Each colour keeps the first such line, named as the position box
// names it ("横" a column, "縦" a row).
void MarkOverlongColors(const LineSet& set, bool columns, int length, QString* overlong) {
    for (int i = 0; i < set.lineCount; ++i) {
        const NumLine& line = set.lines[i];
        if (ClueCellsNeeded(line) <= length) continue;
        const QString name = QStringLiteral("%1 %2")
                                 .arg(columns ? QCoreApplication::translate("PositionText", "横")
                                              : QCoreApplication::translate("PositionText", "縦"))
                                 .arg(i + 1);
        for (int k = 0; k < std::clamp<int>(line.count, 0, kMaxItems); ++k) {
            QString& first = overlong[line.items[k].color & 0xF];
            if (line.items[k].number > 0 && first.isEmpty()) first = name;
        }
    }
}

}  // namespace

// A row outside 0 to 15 yields the Total row rather than an error.
const ColorSumRow& ColorSumTable(int row) {
    return Sums().rows[row < 0 || row >= kSumRows ? 0 : row];
}

void ShowColorSumWindow(QWidget* mainWindow) {
    ColorSumState& s = Sums();
    if (s.window) {
        s.window->raise();
        s.window->activateWindow();
        s.window->setFocus();
        WarningBeep();
        return;
    }
    s.window = MakeWindow(mainWindow);
    RefreshColorSumWindow();
    // A window left to size itself takes at most two thirds of the screen, which cuts the
    // table's lower lines with a large font.
    s.window->resize(s.window->sizeHint());
    MoveBesideOwner(s.window);
    ShowToolWindow(s.window);
}

void FeedColorSums(int32_t columnTotal, int32_t rowTotal, const int32_t* columnSums,
                   const int32_t* rowSums) {
    ColorSumState& s = Sums();
    s.rows[0].columnSum = columnTotal;
    s.rows[0].rowSum = rowTotal;
    // Element 0 of the arrays is not read; the grand totals fill row 0 instead. Both arrays must
    // reach index 15.
    for (int i = 1; i < kSumRows; ++i) {
        s.rows[i].columnSum = columnSums[i];
        s.rows[i].rowSum = rowSums[i];
    }
    RefreshColorSumWindow();
}

void RefreshColorSumWindow() {
    ColorSumState& s = Sums();
    if (!s.window) return;
    QString overlong[kSumRows];
    if (const Model* model = Editor().model) {
        MarkOverlongColors(model->XLines, true, model->DrawSize.y, overlong);
        MarkOverlongColors(model->YLines, false, model->DrawSize.x, overlong);
    }
    // The marks compare the sums only; a clue too long for its line has its own mark. The
    // Total line is right only when every colour is, whatever the grand totals say.
    bool allEqual = true;
    QString anyLong;
    for (int i = 1; i < kSumRows; ++i) {
        const bool equal = s.rows[i].columnSum == s.rows[i].rowSum;
        allEqual = allEqual && equal;
        if (anyLong.isEmpty()) anyLong = overlong[i];
        ShowLine(i, s.rows[i], equal, overlong[i]);
    }
    ShowLine(0, s.rows[0], allEqual, anyLong);
}

void RepaintColorSumSwatches() {
    for (int i = 1; i < kSumRows; ++i) ShowSwatch(i, Sums().rows[i]);
}

void CloseColorSumWindow() {
    ColorSumState& s = Sums();
    QDialog* window = s.window;
    // The pointers are cleared before the window goes, so a feed or repaint arriving before the
    // deferred deletion finds nothing to update, and a new window can be opened meanwhile. A
    // second call just returns.
    s.window = nullptr;
    for (ColorSumRow& r : s.rows) r.swatchWindow = nullptr;
    if (!window) return;
    window->hide();
    window->deleteLater();  // OK closes it from inside its own click
}

QWidget* ColorSumWindow() {
    return Sums().window;
}

}  // namespace vanoria
