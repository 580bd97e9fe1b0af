// Which language the program speaks, from the settings and the system's list of languages.
#include <QtTest>

#include "shell/language.h"

using namespace vanoria;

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

    void eachLanguageIsNamedInItself() {
        QCOMPARE(LanguageName("ja"), QStringLiteral("日本語"));
        QCOMPARE(LanguageName("en"), QStringLiteral("English"));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
