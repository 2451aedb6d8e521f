/*
 * Checks the committed .ts files from three sides: against the texts lupdate extracts from the
 * code, against formal rules for markup and plural forms, and against the rule tables shipped as
 * JSON. initTestCase() runs lupdate once and keeps its messages for filesMatchSources(). The tests
 * over whole files collect all their problems in a list and fail once with report(), so one run
 * shows what needs work. The rules themselves sit in markupProblem() and pluralProblem(), which
 * return an empty string for a good translation; the tests ending in Catches feed them fixed
 * examples to show that they do reject bad ones.
 */
#include "cleaners/ruletexts.h"
#include "support/testmain.h"
#include "support/tsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <algorithm>

// The nine translation files against the texts in the code, and each
// translation against its source text.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the other slots, so the two fields are set when
    // filesMatchSources() reads them.
    void initTestCase();
    void filesComplete_data();
    void filesComplete();
    void filesMatchSources_data();
    void filesMatchSources();
    void markupKept_data();
    void markupKept();
    void markupCheckCatches_data();
    void markupCheckCatches();
    void pluralForms_data();
    void pluralForms();
    void pluralCheckCatches_data();
    void pluralCheckCatches();
    void ruleTableKnown_data();
    void ruleTableKnown();
    void ruleTextsTranslated_data();
    void ruleTextsTranslated();

private:
    static QString sourceRoot();
    static QString tsPath(const QString& code);
    static QString lupdate();
    static QString markupProblem(const QString& source, const QString& translation);
    static QString pluralProblem(const QString& code, const QStringList& forms);
    static QList<RuleTexts::Entry> shippedRules(const QString& file);
    static void addLanguageRows();
    static QByteArray report(const QStringList& problems);

    // Stays empty when lupdate is not available; m_lupdateProblem then holds the reason.
    QList<TsMessage> m_codeTexts; // what lupdate finds in the code now
    // Not empty means that filesMatchSources() is skipped with this text. The other tests do not
    // need lupdate and run all the same.
    QString m_lupdateProblem;
};

// Each code serves as row name and as part of the .ts and .qm file names, so a new entry needs
// both files. formCount() and firstFormIsOne() have to be right for it too.
static const char* const kLanguages[] = {"en", "de", "es", "fr", "it", "ja", "ko", "nl", "pt"};

// The macro is a string literal, joined with "/../.." at compile time. cleanPath() then resolves
// the two steps up, so "/a/tests/data/../.." would become "/a".
QString TestTranslations::sourceRoot()
{
    return QDir::cleanPath(QStringLiteral(QUILLMONT_TEST_DATA "/../.."));
}

QString TestTranslations::tsPath(const QString& code)
{
    return sourceRoot() + QStringLiteral("/resources/translations/Quillmont_%1.ts").arg(code);
}

// Looks first among the tools of the Qt in use, then in one fixed Linux folder. An empty result
// means that neither holds an executable lupdate.
QString TestTranslations::lupdate()
{
    const QStringList candidates = {
        QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate"),
        QStringLiteral("/usr/lib/qt6/bin/lupdate"),
    };
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return candidate;
    }
    return QString();
}

// The code is both the row's tag and its only value, so a failure names the language.
void TestTranslations::addLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const char* code : kLanguages)
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Keeps a failure message readable: 30 problems give 25 lines and then "... and 5 more".
QByteArray TestTranslations::report(const QStringList& problems)
{
    const int shown = 25;
    QStringList lines = problems.mid(0, shown);
    if (problems.size() > shown)
        lines << QStringLiteral("... and %1 more").arg(problems.size() - shown);
    return lines.join(QLatin1Char('\n')).toUtf8();
}

void TestTranslations::initTestCase()
{
    const QString tool = lupdate();
    if (tool.isEmpty()) {
        // Only noted here, because QSKIP inside initTestCase() would skip every test of the class.
        m_lupdateProblem = QStringLiteral("lupdate is not installed here (for example in the Windows build)");
        return;
    }
    // lupdate writes a fresh file of what the code holds now; the committed
    // files must carry every one of those texts.
    const QString probe = TestSandbox::current()->path(QStringLiteral("probe_xx.ts"));
    QProcess run;
    // The argument "src" is a relative path and is resolved from this folder.
    run.setWorkingDirectory(sourceRoot());
    run.start(tool, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                     QStringLiteral("-no-ui-lines"), QStringLiteral("src"), QStringLiteral("-ts"), probe});
    // Allows two minutes. The wait also returns false when the program could not be started.
    QVERIFY2(run.waitForFinished(120000), "lupdate did not finish");
    // The exit code means something only after a normal exit, so the status is tested first.
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
             run.readAllStandardError().constData());
    const TsFile fresh = readTsFile(probe);
    QVERIFY2(fresh.error.isEmpty(), qPrintable(fresh.error));
    m_codeTexts = fresh.messages;
    // With an empty list filesMatchSources() would miss no text and call every committed message
    // outdated.
    QVERIFY2(!m_codeTexts.isEmpty(), "lupdate found no texts in the code");
}

void TestTranslations::filesComplete_data()
{
    addLanguageRows();
}

// Every message of the committed file is translated and finished. English
// keeps an English source text by repeating it as a finished translation;
// a Chinese source text always needs its English.
void TestTranslations::filesComplete()
{
    QFETCH(QString, code);
    const TsFile file = readTsFile(tsPath(code));
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    // A prefix is enough, so that the file may name a region as well, such as "de_DE" for "de".
    QVERIFY(file.language.startsWith(code));
    QVERIFY(!file.messages.isEmpty());

    // Matches any character of the Han script. Japanese is exempt below because its kanji belong
    // to the same script.
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    QStringList problems;
    for (const TsMessage& message : file.messages) {
        if (!message.isActive())
            continue;
        const QString where = message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"');
        // An unfinished message is reported only as such, whatever its text. For a finished one
        // the forms are joined, so a single search covers all its plural forms.
        if (!message.isFinished())
            problems << QStringLiteral("not translated: ") + where;
        else if (code != QLatin1String("ja") && message.forms.join(QString()).contains(han))
            problems << QStringLiteral("Chinese left in the translation: ") + where;
    }
    QVERIFY2(problems.isEmpty(), report(problems).constData());
}

void TestTranslations::filesMatchSources_data()
{
    addLanguageRows();
}

// The committed file carries every text of the code, finished, and nothing
// that the code no longer has (run scripts/update-translations.sh after
// changing texts).
void TestTranslations::filesMatchSources()
{
    QFETCH(QString, code);
    if (!m_lupdateProblem.isEmpty())
        QSKIP(qPrintable(m_lupdateProblem));
    const TsFile file = readTsFile(tsPath(code));
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));

    // Only finished messages count as carried. A text whose entry exists but is unfinished is
    // therefore reported as lacking a translation.
    QSet<QString> finished;
    QSet<QString> active;
    for (const TsMessage& message : file.messages) {
        if (!message.isActive())
            continue;
        active.insert(message.key());
        if (message.isFinished())
            finished.insert(message.key());
    }
    // Collected for the opposite direction: the second loop reports active messages whose key did
    // not come up in the code.
    QSet<QString> inCode;
    QStringList problems;
    for (const TsMessage& text : std::as_const(m_codeTexts)) {
        inCode.insert(text.key());
        if (!finished.contains(text.key()))
            problems << QStringLiteral("no finished translation: %1: \"%2\"").arg(text.context, text.source);
    }
    for (const TsMessage& message : file.messages)
        if (message.isActive() && !inCode.contains(message.key()))
            problems << QStringLiteral("no longer in the code: %1: \"%2\"").arg(message.context, message.source);
    QVERIFY2(problems.isEmpty(), report(problems).constData());
}

// The symbol or emoji a text starts with ("🔍 ", "← "), with its spaces.
static QString symbolPrefix(const QString& text)
{
    // Counts UTF-16 units, not characters. For "🔍  Start" the emoji takes 2 units and the spaces 2
    // more, so the prefix is 4 units long.
    int end = 0;
    while (end < text.size()) {
        // The bounds test comes before the next unit is read. A high surrogate at the very end is
        // taken as it stands, is no symbol and ends the loop.
        const char32_t code = text.at(end).isHighSurrogate() && end + 1 < text.size()
            ? QChar::surrogateToUcs4(text.at(end), text.at(end + 1))
            : char32_t(text.at(end).unicode());
        const QChar::Category category = QChar::category(code);
        // The lower bound keeps signs such as "+", "<" or "©" from counting as a prefix, although
        // Unicode classes them as symbols. U+FE0F and U+200D are named because they are not in a
        // symbol category but occur inside emoji: "🗑️" is a symbol followed by U+FE0F.
        const bool symbol = code >= 0x2000
            && (category == QChar::Symbol_Other || category == QChar::Symbol_Math || code == 0xFE0F || code == 0x200D);
        if (!symbol)
            break;
        end += code > 0xFFFF ? 2 : 1;
    }
    // Spaces belong to a prefix only after a symbol; leading spaces alone do not make one.
    if (end == 0)
        return QString();
    while (end < text.size() && text.at(end) == QLatin1Char(' '))
        ++end;
    return text.left(end);
}

// What a translation must carry over unchanged: the placeholders %1..%9
// (in any order), the HTML tags, the number of line breaks and a leading
// symbol or emoji.
QString TestTranslations::markupProblem(const QString& source, const QString& translation)
{
    // Takes "%L1" as well as "%1". A percent sign without a digit from 1 to 9 does not match, and
    // %n is left to pluralProblem().
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9]"));
    // A letter must follow "<" or "</", so a plain "a < b" is no tag. The match includes the
    // attributes, so a changed style counts as a different tag.
    static const QRegularExpression tag(QStringLiteral("</?[A-Za-z][^<>]*>"));
    // Sorted, so order is free but number is not: "%2 · %1" and "%1, %2" both give "%1 %2", while
    // a placeholder used twice must appear twice in the translation.
    auto all = [](const QRegularExpression& pattern, const QString& text) {
        QStringList found;
        for (auto it = pattern.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };
    // The checks run one after another and the first difference is returned, so a translation with
    // several faults shows them one at a time.
    const QStringList wantedPlaceholders = all(placeholder, source);
    const QStringList gotPlaceholders = all(placeholder, translation);
    if (wantedPlaceholders != gotPlaceholders)
        return QStringLiteral("placeholders %1 became %2")
            .arg(wantedPlaceholders.join(QLatin1Char(' ')), gotPlaceholders.join(QLatin1Char(' ')));
    const QStringList wantedTags = all(tag, source);
    const QStringList gotTags = all(tag, translation);
    if (wantedTags != gotTags)
        return QStringLiteral("tags %1 became %2").arg(wantedTags.join(QLatin1Char(' ')), gotTags.join(QLatin1Char(' ')));
    if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n')))
        return QStringLiteral("%1 line breaks became %2")
            .arg(source.count(QLatin1Char('\n')))
            .arg(translation.count(QLatin1Char('\n')));
    if (symbolPrefix(source) != symbolPrefix(translation))
        return QStringLiteral("the prefix \"%1\" became \"%2\"").arg(symbolPrefix(source), symbolPrefix(translation));
    return QString();
}

void TestTranslations::markupKept_data()
{
    addLanguageRows();
}

void TestTranslations::markupKept()
{
    QFETCH(QString, code);
    const TsFile file = readTsFile(tsPath(code));
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QStringList problems;
    for (const TsMessage& message : file.messages) {
        if (!message.isActive())
            continue;
        for (const QString& form : message.forms) {
            // Empty forms are passed over here, as they would be reported for lost markup; an
            // empty plural form is a matter for pluralProblem().
            if (form.isEmpty())
                continue;
            const QString problem = markupProblem(message.source, form);
            if (!problem.isEmpty())
                problems << QStringLiteral("%1: \"%2\": %3").arg(message.context, message.source, problem);
        }
    }
    QVERIFY2(problems.isEmpty(), report(problems).constData());
}

void TestTranslations::markupCheckCatches_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("good");
    QTest::newRow("same placeholders") << "Selected: %1 items, %2" << "%2 · %1 Elemente" << true;
    QTest::newRow("dropped placeholder") << "Selected: %1 items, %2" << "Ausgewählt: %1 Elemente" << false;
    QTest::newRow("added placeholder") << "Version %1" << "Version %1 %2" << false;
    QTest::newRow("renumbered placeholder") << "Path: %1" << "Pfad: %2" << false;
    // The second percent sign has no digit after it, so both texts hold the single placeholder %1
    // and the added no-break space does no harm.
    QTest::newRow("percent sign is no placeholder") << "%1%" << "%1\u00a0%" << true;
    QTest::newRow("tags kept") << "About to clean <b>%1</b> entries" << "<b>%1</b> Einträge" << true;
    QTest::newRow("tag dropped") << "About to clean <b>%1</b> entries" << "%1 Einträge" << false;
    QTest::newRow("attribute changed") << "<span style='font-weight:600;'>Tip:</span> x"
                                       << "<span style='font-weight:700;'>Tipp:</span> x" << false;
    QTest::newRow("emoji prefix kept") << "🗑️ Delete this file" << "🗑️ Diese Datei löschen" << true;
    QTest::newRow("emoji prefix dropped") << "🔍  Start Full Scan" << "Alles scannen" << false;
    // Two spaces against one: the prefixes are 4 and 3 units long and differ, though the emoji is
    // the same.
    QTest::newRow("emoji prefix spacing changed") << "🔍  Start Full Scan" << "🔍 Alles scannen" << false;
    QTest::newRow("arrow kept") << "← Back" << "← Zurück" << true;
    // "¿" is punctuation below U+2000, so neither text has a prefix and they agree.
    QTest::newRow("leading punctuation is free") << "Are you sure?" << "¿Seguro?" << true;
    QTest::newRow("line break dropped") << "Changed.\n\nRestart now." << "Geändert.\nNeustart." << false;
}

void TestTranslations::markupCheckCatches()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, good);
    // Compares only whether a problem was found, not its wording, so messages can be reworded
    // freely.
    QCOMPARE(markupProblem(source, translation).isEmpty(), good);
}

// How many plural forms each language has (Qt's rules): Japanese and Korean
// one, the others two; and whether the first form is for exactly one, so that
// it may leave the number out ("the selected file").
static int formCount(const QString& code)
{
    // A code not named here counts as having two forms. A language with another number needs its
    // own case.
    return code == QLatin1String("ja") || code == QLatin1String("ko") ? 1 : 2;
}

// False for Japanese and Korean too: their only form serves every count, so it has to show the
// number.
static bool firstFormIsOne(const QString& code)
{
    // French uses its first form for 0 as well.
    return code != QLatin1String("fr") && formCount(code) == 2;
}

QString TestTranslations::pluralProblem(const QString& code, const QStringList& forms)
{
    // The number of forms is settled first, as the rule for the first form below assumes a
    // complete set.
    if (forms.size() != formCount(code))
        return QStringLiteral("%1 plural forms, %2 wanted").arg(forms.size()).arg(formCount(code));
    for (int i = 0; i < forms.size(); ++i) {
        // Tested before the %n rule, because a first form may leave out %n and an empty one would
        // then pass.
        if (forms.at(i).isEmpty())
            return QStringLiteral("plural form %1 is empty").arg(i + 1);
        // For German, "die ausgewählte Datei" may stand first without a number, but "Dateien" as
        // second form is reported. The %n in the message survives arg(), which replaces numbered
        // markers only.
        if (!forms.at(i).contains(QLatin1String("%n")) && !(i == 0 && firstFormIsOne(code)))
            return QStringLiteral("plural form %1 leaves out %n").arg(i + 1);
    }
    return QString();
}

void TestTranslations::pluralForms_data()
{
    addLanguageRows();
}

// Every count is a plural message with each form of the language filled in.
void TestTranslations::pluralForms()
{
    QFETCH(QString, code);
    const TsFile file = readTsFile(tsPath(code));
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QStringList problems;
    int plurals = 0;
    for (const TsMessage& message : file.messages) {
        if (!message.isActive())
            continue;
        const QString where = message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"');
        // Catches both directions: %n in a message without plural forms, and plural forms for a
        // source that shows no %n. Such a message is not passed on to pluralProblem(), whose
        // result would only repeat the fault.
        if (message.source.contains(QLatin1String("%n")) != message.numerus) {
            problems << QStringLiteral("%n without plural forms, or plural forms without %n: ") + where;
            continue;
        }
        if (!message.numerus)
            continue;
        ++plurals;
        const QString problem = pluralProblem(code, message.forms);
        if (!problem.isEmpty())
            problems << where + QStringLiteral(": ") + problem;
    }
    QVERIFY2(problems.isEmpty(), report(problems).constData());
    // Without this a file with no plural messages would pass, since the loop would have had
    // nothing to check.
    QVERIFY(plurals > 0);
}

void TestTranslations::pluralCheckCatches_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<bool>("good");
    QTest::newRow("two German forms") << "de" << QStringList{"%n Datei", "%n Dateien"} << true;
    QTest::newRow("German singular without number") << "de" << QStringList{"die ausgewählte Datei", "%n Dateien"} << true;
    QTest::newRow("German with one form") << "de" << QStringList{"%n Dateien"} << false;
    QTest::newRow("German plural without number") << "de" << QStringList{"%n Datei", "Dateien"} << false;
    QTest::newRow("one Japanese form") << "ja" << QStringList{"%n 個のファイル"} << true;
    QTest::newRow("Japanese with two forms") << "ja" << QStringList{"%n 個", "%n 個のファイル"} << false;
    QTest::newRow("Korean without number") << "ko" << QStringList{"파일"} << false;
    // Fails for French although the same pattern passes for German: the first form also covers 0,
    // where a text without its number would be wrong.
    QTest::newRow("French singular covers zero") << "fr" << QStringList{"le fichier", "%n fichiers"} << false;
    QTest::newRow("empty form") << "en" << QStringList{"", "%n files"} << false;
}

void TestTranslations::pluralCheckCatches()
{
    QFETCH(QString, code);
    QFETCH(QStringList, forms);
    QFETCH(bool, good);
    QCOMPARE(pluralProblem(code, forms).isEmpty(), good);
}

// A file that cannot be opened gives an empty list, as does content without a "rules" array.
// ruleTableKnown() turns that into a failure.
QList<RuleTexts::Entry> TestTranslations::shippedRules(const QString& file)
{
    QFile json(file);
    if (!json.open(QIODevice::ReadOnly))
        return {};
    QList<RuleTexts::Entry> rules;
    // Each conversion in the chain yields an empty value when the type does not fit, so no
    // separate error checks are needed. A field missing from a rule becomes an empty string.
    const QJsonArray array = QJsonDocument::fromJson(json.readAll()).object().value(QLatin1String("rules")).toArray();
    for (const QJsonValue& value : array) {
        const QJsonObject rule = value.toObject();
        rules.append({rule.value(QLatin1String("id")).toString(), rule.value(QLatin1String("name")).toString(),
                      rule.value(QLatin1String("description")).toString()});
    }
    return rules;
}

static void addRuleTableRows()
{
    // The enum travels as an int, so it needs no meta-type of its own; the tests cast it back to
    // RuleTexts::Table.
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::newRow("junk") << int(RuleTexts::Table::Junk) << ":/rules/junk_rules.json" << "JunkRule";
    QTest::newRow("browser") << int(RuleTexts::Table::Browser) << ":/rules/browser_rules.json" << "BrowserRule";
}

void TestTranslations::ruleTableKnown_data()
{
    addRuleTableRows();
}

// The texts lupdate sees are those of the shipped rule table: a rule added or
// reworded in the JSON must be added or reworded in the translation table.
void TestTranslations::ruleTableKnown()
{
    QFETCH(int, table);
    QFETCH(QString, file);
    const QList<RuleTexts::Entry> shipped = shippedRules(file);
    QVERIFY(!shipped.isEmpty());
    const QList<RuleTexts::Entry> known = RuleTexts::entries(RuleTexts::Table(table));
    QStringList problems;
    for (const RuleTexts::Entry& rule : shipped) {
        // Rules are matched by id, so the two tables may list them in a different order.
        const auto it = std::find_if(known.begin(), known.end(), [&rule](const RuleTexts::Entry& e) { return e.id == rule.id; });
        if (it == known.end())
            problems << QStringLiteral("rule %1 has no translations").arg(rule.id);
        else if (it->name != rule.name || it->description != rule.description)
            problems << QStringLiteral("rule %1 reads differently in the translation table").arg(rule.id);
    }
    // The loop only goes from shipped rules to known ones. The count reveals an entry left in the
    // translation table after its rule was removed from the JSON.
    if (known.size() != shipped.size())
        problems << QStringLiteral("%1 rules shipped, %2 known").arg(shipped.size()).arg(known.size());
    QVERIFY2(problems.isEmpty(), report(problems).constData());
}

void TestTranslations::ruleTextsTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    // Nine languages with two tables each make 18 rows, tagged like "de junk".
    for (const char* code : kLanguages) {
        QTest::addRow("%s junk", code) << QString::fromLatin1(code) << int(RuleTexts::Table::Junk)
                                       << ":/rules/junk_rules.json" << "JunkRule";
        QTest::addRow("%s browser", code) << QString::fromLatin1(code) << int(RuleTexts::Table::Browser)
                                          << ":/rules/browser_rules.json" << "BrowserRule";
    }
}

// Each shipped rule's name and description has a finished translation under
// its id, and the program shows it: the compiled file carries what the
// source file says.
void TestTranslations::ruleTextsTranslated()
{
    QFETCH(QString, code);
    QFETCH(int, table);
    QFETCH(QString, file);
    QFETCH(QString, context);
    const TsFile ts = readTsFile(tsPath(code));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QTranslator translator;
    // Reads the compiled file from the program's resources, not from the source tree, so a .qm
    // that was not built in fails here.
    QVERIFY(translator.load(QStringLiteral(":/translations/Quillmont_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&translator);
    QStringList problems;
    int changed = 0;
    for (const RuleTexts::Entry& rule : shippedRules(file)) {
        // Runs twice for each rule, first for its name and then for its description.
        for (const bool name : {true, false}) {
            const QString english = name ? rule.name : rule.description;
            QString wanted;
            // The message's comment must equal the rule's id. Context and source text alone could
            // not tell apart two rules that share an English wording.
            for (const TsMessage& message : ts.messages)
                if (message.isActive() && message.isFinished() && message.context == context && message.source == english
                    && message.comment == rule.id)
                    wanted = message.forms.constFirst();
            // Asks for the text the way the program does, with the translator installed, and
            // passes the English text along.
            const QString shown = name ? RuleTexts::name(RuleTexts::Table(table), rule.id, english)
                                       : RuleTexts::description(RuleTexts::Table(table), rule.id, english);
            // A missing translation is reported as that, and is not compared with what the program
            // shows.
            if (wanted.isEmpty())
                problems << QStringLiteral("no finished translation: %1 \"%2\"").arg(rule.id, english);
            else if (shown != wanted)
                problems << QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(rule.id, shown, wanted);
            changed += shown != english ? 1 : 0;
        }
    }
    // Done before the checks, which leave the function when they fail; the translator is taken out
    // in either case.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(problems.isEmpty(), report(problems).constData());
    // At least one text must differ from the English. Otherwise a .ts file that merely repeats the
    // source would agree with the program and pass. English is exempt, as its translations may
    // equal the source throughout.
    if (code != QLatin1String("en"))
        QVERIFY(changed > 0);
}

QUILLMONT_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
