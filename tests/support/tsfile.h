/*
 * Parses a TS file in one forward pass into a flat list of messages, each carrying the name of its
 * context. Lookups then work on that list alone. Parsing does not stop the caller on failure: the
 * result holds an error text and the messages completed before it, so error has to be checked
 * before the list is relied on.
 */
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// Reads the translation source files the way the tests need them: one entry
// per message, with its context, source, disambiguation and translation.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString type;         // "", "unfinished", "vanished" or "obsolete"
    QStringList forms;    // the translation, or each numerus form
    bool numerus = false;

    // Messages that lupdate keeps only as history.
    bool isActive() const { return type != QLatin1String("vanished") && type != QLatin1String("obsolete"); }
    bool isFinished() const
    {
        // An empty type is what marks a translation as done, so unfinished, vanished and obsolete
        // messages all fail here. No forms at all means that no translation was read.
        if (!type.isEmpty() || forms.isEmpty())
            return false;
        // One empty plural form makes the whole message unfinished.
        for (const QString& form : forms)
            if (form.isEmpty())
                return false;
        return true;
    }
    // The separator is a control character that XML 1.0 text cannot contain, so different parts
    // cannot run together: "ab" + "c" and "a" + "bc" give different keys.
    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
};

struct TsFile
{
    QString language;     // the TS element's language attribute
    QList<TsMessage> messages;
    QString error;        // empty when the file was read completely
};

inline TsFile readTsFile(const QString& path)
{
    TsFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return result;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        // A message is stored only at its end tag, when its child elements have been read.
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message") && inMessage) {
                result.messages.append(message);
                inMessage = false;
            }
            continue;
        }
        const QStringView name = xml.name();
        if (name == QLatin1String("TS")) {
            result.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name") && !inMessage) {
            // The name holds for the messages that follow, until the next name element replaces
            // it.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh object keeps the forms and comment of the previous message out
            // of this one.
            message = TsMessage();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            inMessage = true;
        } else if (inMessage && name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (inMessage && name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (inMessage && name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural messages hold their text in numerusform children, appended in file order.
            // Others give exactly one form, which is an empty string when the element is empty.
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        message.forms.append(xml.readElementText());
                    else
                        xml.skipCurrentElement();
                }
            } else {
                message.forms.append(xml.readElementText());
            }
        }
    }
    if (xml.hasError())
        result.error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return result;
}

// The finished translation of a source text, or an empty string.
inline QString tsTranslation(const TsFile& file, const QString& context, const QString& source)
{
    // The disambiguation is not compared, so among messages that differ only in it the first
    // finished one wins. For a plural message the result is its first form.
    for (const TsMessage& message : file.messages)
        if (message.isActive() && message.context == context && message.source == source && message.isFinished())
            return message.forms.constFirst();
    return QString();
}
