/*
 * Pins down the form of messages on the wire: JSON text wrapped as a single MessagePack string.
 * Dictionaries and records are written through KivoMessagePack and read back through its typed
 * decoder, which fills a record, or its untyped one, which gives a JSON tree. A payload that
 * cannot be decoded gives no record and one line in the feedback object passed in. The last test
 * captures the log to show that it holds lengths but no contents.
 */
#include "KivoDictionary.h"
#include "KivoMessagePack.h"
#include "LogCapture.h"
#include "NetFixture.h"
#include "records/AccountRecords.h"

#include <QJsonObject>

namespace {
// A small record for the decoder. The default name differs from an empty string, so a key that was
// missing can be told from one that was decoded.
struct Probe {
    qint32 id = 0;
    QString name = QStringLiteral("unset");
    RECORD_FIELDS(id, name)
};
}  // namespace

TEST(Codec, PacksTextAsOneStringInItsShortestForm)
{
    // The lengths sit in each header size. Up to 31 the length is part of the first byte: a0 plus
    // 2 is a2, a0 plus 31 is bf. From 32 a byte follows d9, two follow da (300 is 012c) and four
    // follow db (70000 is 00011170), high byte first.
    const struct {
        qsizetype length;
        QByteArray header;
    } cases[] = {
        {2, QByteArray::fromHex("a2")},   {31, QByteArray::fromHex("bf")},        {32, QByteArray::fromHex("d920")},
        {40, QByteArray::fromHex("d928")}, {300, QByteArray::fromHex("da012c")}, {70000, QByteArray::fromHex("db00011170")},
    };
    for (const auto& c : cases) {
        const QByteArray text(c.length, 'j');
        EXPECT_EQ(KivoMessagePack::SerializeObject(text), c.header + text) << c.length;
    }
    EXPECT_EQ(KivoMessagePack::SerializeObject(QByteArray("{}")), QByteArray::fromHex("a27b7d"));
    // An empty dictionary still goes out as the two characters of an empty object, not as an empty
    // string.
    EXPECT_EQ(KivoDictionary().ToStream(), QByteArray::fromHex("a27b7d"));
}

TEST(Codec, ADictionaryPrintsCompactlyInTheOrderItWasFilled)
{
    EXPECT_EQ(KivoDictionary().Add("type", 201).Add("chip", qint64(1000)).text(), R"({"type":201,"chip":1000})");
    // A double is sent at single precision, as the server reads it.
    const QByteArray tenth = KivoDictionary().Add("x", 0.1).text();
    // 0.1 has no exact binary form; rounded to single precision and printed with nine digits it
    // becomes 0.100000001.
    EXPECT_EQ(tenth, R"({"x":0.100000001})");
    // Adding zeta a second time replaces its value but keeps its first place. The big number is 2
    // to the power 53 plus 1, which a double cannot hold, so it proves that whole numbers are not
    // passed through one.
    EXPECT_EQ(KivoDictionary()
                  .Add("zeta", true)
                  .Add("cards", QList<qint32>{3, 14})
                  .Add("name", "Tú \"A\"\n")
                  .Add("zeta", false)
                  .Add("big", qint64(9007199254740993))
                  .text(),
              "{\"zeta\":false,\"cards\":[3,14],\"name\":\"Tú \\\"A\\\"\\n\",\"big\":9007199254740993}");
}

TEST(Codec, DecodesIntoARecordIgnoringUnknownKeysAndKeepingDefaults)
{
    RecordedFeedback feedback;
    const auto probe = KivoMessagePack::DeserializeObject<Probe>(KivoMessagePack::pack(R"({"id":5,"extra":1})"),
                                                                 WarpContentTypeCode::MESSAGE_PACK, feedback);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->id, 5);
    EXPECT_EQ(probe->name, "unset");
    // A string under a longer header than the packer writes is still one whole string.
    for (const QByteArray& header : {QByteArray::fromHex("d908"), QByteArray::fromHex("da0008"), QByteArray::fromHex("db00000008")}) {
        // The text is 8 bytes long, which the three headers state in one, two and four bytes. The
        // packer itself would write a8.
        const auto longer = KivoMessagePack::DeserializeObject<Probe>(header + R"({"id":6})", WarpContentTypeCode::MESSAGE_PACK,
                                                                      feedback);
        ASSERT_TRUE(longer) << header.toHex().constData();
        EXPECT_EQ(longer->id, 6);
    }
    // With the JSON content type the bytes are the text itself, without a string header in front.
    const auto plain = KivoMessagePack::DeserializeObject<Probe>(R"({"name":"Lan"})", WarpContentTypeCode::JSON, feedback);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name, "Lan");
    EXPECT_TRUE(feedback.errors.isEmpty());
}

TEST(Codec, BadBytesGiveNoRecordAndOneLineThatNamesTheLengthNotTheBytes)
{
    // Serves as a marker inside the bad payloads: if any part of the bytes were quoted in the
    // error, this word would turn up there.
    const QByteArray secret = "hunter2-hunter2";
    // Some cases break the MessagePack layer and some the JSON inside it. The string cut short
    // announces 28 hex, which is 40 bytes, but only 15 follow. The two with huge counts must fail
    // on the bytes present and not try to reserve what they claim.
    const struct {
        const char* name;
        QByteArray payload;
        bool isTree = false;  // what the untyped decoder still reads
    } cases[] = {
        {"a byte MessagePack never uses", QByteArray::fromHex("c1") + secret},
        {"a string cut short", QByteArray::fromHex("d928") + secret},
        {"a map instead of a string", QByteArray::fromHex("81a16101")},
        {"an array that claims four billion items", QByteArray::fromHex("ddffffffff")},
        {"a string claiming more bytes than there are", QByteArray::fromHex("dbffffffff") + secret},
        {"text that is not JSON", KivoMessagePack::pack(secret)},
        {"bytes after the string", KivoMessagePack::pack("{}") + QByteArray::fromHex("c0")},
        {"a second string after the first", KivoMessagePack::pack("{}") + KivoMessagePack::pack("{}")},
        {"JSON that is not an object", KivoMessagePack::pack("[1,2]"), true},
        {"nothing at all", QByteArray()},
    };
    for (const auto& c : cases) {
        // A fresh object for each payload, so that the count of one below belongs to this payload
        // alone.
        RecordedFeedback feedback;
        EXPECT_FALSE(KivoMessagePack::DeserializeObject<Probe>(c.payload, WarpContentTypeCode::MESSAGE_PACK, feedback))
            << c.name;
        ASSERT_EQ(feedback.errors.size(), 1) << c.name;
        EXPECT_TRUE(feedback.errors[0].startsWith("DeserializeObject: +\n")) << c.name;
        // The length is that of the whole payload with its header: 17 bytes for the string cut
        // short, 0 for the empty one.
        EXPECT_TRUE(feedback.errors[0].contains(QStringLiteral("%1 bytes").arg(c.payload.size()))) << c.name;
        EXPECT_FALSE(feedback.errors[0].contains("hunter2")) << c.name;
        // The untyped decoder accepts any valid JSON, so the array that cannot fill a record still
        // gives a tree.
        EXPECT_EQ(KivoMessagePack::DeserializeObject(c.payload).has_value(), c.isTree) << c.name;
        // The next payload decodes as ever.
        EXPECT_TRUE(KivoMessagePack::DeserializeObject<Probe>(KivoMessagePack::pack("{}"),
                                                              WarpContentTypeCode::MESSAGE_PACK, feedback))
            << c.name;
    }
}

TEST(Codec, ContentTypesWithoutTextDecodeToNothingQuietly)
{
    RecordedFeedback feedback;
    const QByteArray payload = KivoMessagePack::pack(R"({"id":1})");
    // The payload itself is well formed, so it is the content type alone that yields nothing, and
    // this does not count as an error.
    for (const auto type : {WarpContentTypeCode::BINARY, WarpContentTypeCode::FLAT_STRING})
        EXPECT_FALSE(KivoMessagePack::DeserializeObject<Probe>(payload, type, feedback));
    EXPECT_TRUE(feedback.errors.isEmpty());
    const auto tree = KivoMessagePack::DeserializeObject(KivoMessagePack::pack(R"({"type":214,"users":[1,2]})"));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->toObject().value("type").toInt(), 214);
}

TEST(Codec, LogsNameLengthsAndTheLoginRecordLeavesNoTraceAtAll)
{
    LogCapture log;
    UserLogin login;
    login.username = "minh";
    login.password = "S3cret-pass";
    login.fbToken = "EAAB-token";
    const QByteArray packed = KivoMessagePack::SerializeObjectLogin(login);
    QString failure;
    // Unpacking shows that the login was really encoded, so the silence checked next is not that
    // of a call that did nothing.
    EXPECT_EQ(KivoMessagePack::unpackText(packed, failure), Json::write(login));
    EXPECT_EQ(log.count("halvex.codec"), 0) << log.all().toStdString();

    // The same record through the general path does leave a line, which shows that the capture
    // works and that the login path is the quiet one.
    KivoMessagePack::SerializeObject(login);
    RecordedFeedback feedback;
    KivoMessagePack::DeserializeObject<UserLogin>(packed, WarpContentTypeCode::MESSAGE_PACK, feedback);
    // The logged length is that of the JSON text, without the MessagePack header, and is the same
    // for writing and reading.
    const QString length = QStringLiteral("%1 bytes").arg(Json::write(login).size());
    EXPECT_EQ(log.count("message: " + length), 1) << log.all().toStdString();
    EXPECT_EQ(log.count("Data<MESSAGE_PACK> " + length), 1) << log.all().toStdString();
    EXPECT_FALSE(log.all().contains("S3cret") || log.all().contains("EAAB") || log.all().contains("minh"))
        << log.all().toStdString();
}
