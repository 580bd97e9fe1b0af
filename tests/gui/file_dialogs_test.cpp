// The file dialogs as the user meets them: the folder they open in, the filters in words with
// every picture type the import reads, names in any letter case, and the extension a typed
// name gets.
#include <unistd.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "dialogs/dialog_messages.h"
#include "files/file_commands.h"
#include "files/file_dialogs.h"
#include "modal_driver.h"
#include "tests/core/test_pictures.h"

namespace vanoria {
namespace {

// What a dialog showed when it opened, and what it did then.
struct Seen {
    QString folder;
    QStringList filters;
};

std::function<void(QDialog*)> Look(Seen& seen, std::function<void(QFileDialog*)> then) {
    return [&seen, then](QDialog* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        QVERIFY(dialog);
        seen.folder = dialog->directory().absolutePath();
        seen.filters = dialog->nameFilters();
        then(dialog);
    };
}

void Cancel(QFileDialog* dialog) {
    dialog->reject();
}

// Puts `name` into the dialog's name field and clicks its Save button. The text is set whole:
// typed key by key, a path opens the field's completion list whenever the folder listing
// arrives in time, and that list would take the click.
std::function<void(QFileDialog*)> TypeName(const QString& name) {
    return [name](QFileDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(edit && buttons && buttons->button(QDialogButtonBox::Save));
        edit->setText(name);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    };
}

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT
    Model model;
    Settings settings;
    std::string currentPath, currentFolder;
    FileCommandHost realDialogs;
    QTemporaryDir dir;
    QString home;

    QString Folder(const char* name) {
        QDir(dir.path()).mkpath(QString::fromLatin1(name));
        return QDir(dir.filePath(QString::fromLatin1(name))).absolutePath();
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(ModelAllocate(model));
        SetMessageHandler([](QWidget*, const QString&) {});
        // A home of the test's own, and a working folder that is not it.
        home = Folder("home");
        qputenv("HOME", home.toLocal8Bit());
        QVERIFY(QDir::setCurrent(Folder("work")));
    }
    void init() {
        settings = Settings{};
        currentPath.clear();
        currentFolder.clear();
        test::MakePuzzle(model, {"11000"});
        model.documentChanged = 1;
        SetFileContext({&model, &settings, &currentPath, &currentFolder, &realDialogs});
    }

    // The folder of the first dialog, then of the dialogs after the user has used others.
    void dialogsStartInTheLastFolderUsed() {
        Seen seen;
        // Nothing known yet: the home, not the working folder.
        test::WhenModal(Look(seen, Cancel));
        QCOMPARE(OpenFileDialog(nullptr), 0);
        QCOMPARE(seen.folder, home);

        // The most recent file's folder, when the program has not opened one this run.
        const QString old = Folder("old");
        settings.recentFiles[0] = dir.filePath("gone/missing.pzb").toStdString();
        settings.recentFiles[1] = (old + "/a.pzb").toStdString();
        test::WhenModal(Look(seen, Cancel));
        OpenFileDialog(nullptr);
        QCOMPARE(seen.folder, old);

        // A puzzle saved through the dialog in another folder: the next dialog opens there.
        const QString saved = Folder("saved");
        test::WhenModal(Look(seen, TypeName(saved + "/first")));
        QCOMPARE(SaveAsDialog(nullptr), 1);
        QCOMPARE(seen.folder, old);
        test::WhenModal(Look(seen, Cancel));
        OpenFileDialog(nullptr);
        QCOMPARE(seen.folder, saved);

        // A picture exported elsewhere: the export's folder is the last used.
        const QString pictures = Folder("pictures");
        test::WhenModal(Look(seen, TypeName(pictures + "/p.png")));
        QCOMPARE(SaveFileName(nullptr, DialogStartFolder(currentFolder, &settings),
                              DialogFilter({{"PNG 画像", "*.png"}})),
                 pictures + "/p.png");
        test::WhenModal(Look(seen, Cancel));
        OpenFileDialog(nullptr);
        QCOMPARE(seen.folder, pictures);

        // A folder that is gone is passed over for the most recent file's.
        QVERIFY(QDir(pictures).removeRecursively());
        test::WhenModal(Look(seen, Cancel));
        OpenFileDialog(nullptr);
        QCOMPARE(seen.folder, saved);
    }

    void typedNamesAndTheirExtensions_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension: lower case") << "plain"
                                                  << "plain.pzb";
        QTest::newRow("upper case as typed") << "LOUD.PZB"
                                             << "LOUD.PZB";
        QTest::newRow("lower case as typed") << "quiet.pzb"
                                             << "quiet.pzb";
    }
    void typedNamesAndTheirExtensions() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        currentFolder = Folder("names").toStdString() + "/";
        Seen seen;
        test::WhenModal(Look(seen, TypeName(typed)));
        QCOMPARE(SaveAsDialog(nullptr), 1);
        QCOMPARE(QString::fromStdString(currentPath), Folder("names") + "/" + written);
        QVERIFY(QFile::exists(QString::fromStdString(currentPath)));
        QCOMPARE(seen.filters.front(), QStringLiteral("パズルファイル (*.pzb)"));
    }

    // The open dialog names its filters in words, lists every picture type the import reads,
    // and shows a puzzle file whose name is in capitals under the puzzle filter.
    void openFiltersInWords() {
        const QString folder = Folder("open");
        QFile file(folder + "/CAPS.PZB");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        currentFolder = folder.toStdString() + "/";
        Seen seen;
        bool listed = false;
        test::WhenModal(Look(seen, [&](QFileDialog* dialog) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);  // from every kind to the puzzle files
            auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            QVERIFY(list);
            QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 0);
            const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
            listed = first.data().toString() == QStringLiteral("CAPS.PZB");
            dialog->reject();
        }));
        OpenFileDialog(nullptr);
        QVERIFY(listed);
        QCOMPARE(seen.filters.size(), 5);
        QCOMPARE(seen.filters[1], QStringLiteral("パズルファイル (*.pzb)"));
        QVERIFY(seen.filters[3].startsWith(QStringLiteral("画像ファイル (")));
        for (const char* type : {"*.bmp", "*.png", "*.jpg", "*.jpeg", "*.gif"}) {
            QVERIFY2(seen.filters[0].contains(QLatin1String(type)), type);
            QVERIFY2(seen.filters[3].contains(QLatin1String(type)), type);
        }
        QCOMPARE(seen.filters[4], QStringLiteral("すべてのファイル (*)"));
    }
};

}  // namespace vanoria

QTEST_MAIN(vanoria::FileDialogsTest)
#include "file_dialogs_test.moc"
