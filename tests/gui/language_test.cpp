// Which language the program speaks, from the settings and the system's list of languages.
#include <QtTest>

#include "analysis/core_words.h"
#include "files/reason_words.h"
#include "resources/resource_pictures.h"
#include "shell/language.h"

using namespace vanoria;

namespace {

// The core's texts, fixed or filled in, and what the English program shows of them.
void AddCoreRows() {
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fixed") << "答えはひとつだけ"
                           << "Unique answer";
    QTest::newRow("a count") << "答えは 12 個あり"
                             << "12 answers";
    QTest::newRow("at least") << "答えは 32 個以上あり"
                              << "At least 32 answers";
    QTest::newRow("so far") << "計算中 ( 現在 3 個 )"
                            << "Analysing (3 so far)";
    QTest::newRow("two numbers") << "答え 2 / 5"
                                 << "Answer 2 of 5";
    QTest::newRow("a share") << "ロジックのみで 87% 確定"
                             << "87% solved by logic alone";
    QTest::newRow("unknown") << "ほかの何か 3"
                             << "ほかの何か 3";
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void theChoiceFollowsTheSettingThenTheSystem_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a Japanese system") << "" << QStringList{"ja-JP"} << "ja";
        QTest::newRow("an English system") << "" << QStringList{"en-US", "en"} << "en";
        QTest::newRow("a language with no catalogue") << "" << QStringList{"fr-FR"} << "en";
        QTest::newRow("the first with a catalogue")
            << "" << QStringList{"fr-FR", "ja_JP.UTF-8"} << "ja";
        QTest::newRow("the C locale") << "" << QStringList{"C"} << "en";
        QTest::newRow("no languages at all") << "" << QStringList{} << "en";
        QTest::newRow("the setting wins") << "ja" << QStringList{"en-US"} << "ja";
        QTest::newRow("English by the setting") << "en" << QStringList{"ja-JP"} << "en";
        QTest::newRow("an unknown setting follows the system")
            << "xx" << QStringList{"ja-JP"} << "ja";
    }
    void theChoiceFollowsTheSettingThenTheSystem() {
        QFETCH(QString, setting);
        QFETCH(QStringList, system);
        QFETCH(QString, chosen);
        QCOMPARE(ChooseLanguage(setting.toStdString(), system, {"ja", "en"}), chosen);
    }

    // Every test binary runs in Japanese, whatever the machine's language: they compare texts.
    void theTestsRunInJapanese() {
        QCOMPARE(ChooseLanguage({}, QLocale::system().uiLanguages(), AvailableLanguages()),
                 QStringLiteral("ja"));
    }

    void theProgramCarriesTheEnglishCatalogue() {
        QVERIFY(AvailableLanguages().contains("ja"));
        QVERIFY(AvailableLanguages().contains("en"));
    }

    // Before the English cases below install the catalogue.
    void theStartPictureIsJapaneseFirst() {
        QCOMPARE(LoadBitmapResource("LogicVersion"), QImage(":/pictures/logicversion.png"));
    }

    // Before any catalogue (these cases run before the English ones), the core's own text byte
    // for byte.
    void theCoreTextsStayAsTheyAreInJapanese_data() { AddCoreRows(); }
    void theCoreTextsStayAsTheyAreInJapanese() {
        QFETCH(QString, core);
        QCOMPARE(ShownLanguage(), QStringLiteral("ja"));
        QCOMPARE(CoreWords(core.toUtf8().constData()).toUtf8(), core.toUtf8());
    }
    // The English cases install the catalogue themselves (a second install changes nothing), so
    // each runs alone too.
    void theCoreTextsAreTranslatedAtTheEdge_data() { AddCoreRows(); }
    void theCoreTextsAreTranslatedAtTheEdge() {
        QFETCH(QString, core);
        QFETCH(QString, shown);
        InstallLanguage(*qApp, QStringLiteral("en"));
        QCOMPARE(ShownLanguage(), QStringLiteral("en"));
        QCOMPARE(CoreWords(core.toUtf8().constData()), shown);
    }
    void theCoreButtonSaysWhatItDoes() {
        InstallLanguage(*qApp, QStringLiteral("en"));
        QCOMPARE(CoreButtonWords("解析中止"), QStringLiteral("Stop Analysis"));
        QCOMPARE(CoreWords("解析中止"), QStringLiteral("Analysis stopped"));
    }
    void theStartPictureHasEnglishWords() {
        InstallLanguage(*qApp, QStringLiteral("en"));
        QCOMPARE(LoadBitmapResource("LogicVersion"), QImage(":/pictures/logicversion_en.png"));
        QVERIFY(LoadBitmapResource("LogicVersion") != QImage(":/pictures/logicversion.png"));
    }

    void aReasonIsShownInEnglish() {
        InstallLanguage(*qApp, QStringLiteral("en"));
        QCOMPARE(JapaneseReason("line 3: not a text file"),
                 QStringLiteral("line 3: not a text file"));
        QCOMPARE(JapaneseReason("something new"),
                 QStringLiteral("the file has a problem (something new)"));
    }

    void eachLanguageIsNamedInItself() {
        QCOMPARE(LanguageName("ja"), QStringLiteral("日本語"));
        QCOMPARE(LanguageName("en"), QStringLiteral("English"));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
