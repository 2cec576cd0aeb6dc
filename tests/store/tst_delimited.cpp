// Splitting stored records into fields and joining fields for the export.
#include <QByteArrayList>
#include <QTest>

#include "store/delimited.h"

namespace {

// No-break space and feminine ordinal indicator in UTF-8.
const QByteArray Q = "\xC2\xA0";
const QByteArray S = "\xC2\xAA";

std::vector<std::string> ToFields(const QByteArrayList& list)
{
    std::vector<std::string> fields;
    for (const QByteArray& item : list) {
        fields.emplace_back(item.constData(), static_cast<std::size_t>(item.size()));
    }
    return fields;
}

QByteArrayList FromFields(const std::vector<std::string>& fields)
{
    QByteArrayList list;
    for (const std::string& field : fields) {
        list << QByteArray(field.data(), static_cast<qsizetype>(field.size()));
    }
    return list;
}

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

class TestDelimited : public QObject {
    Q_OBJECT

private slots:
    void SplitsText_data();
    void SplitsText();
    void JoinsFields_data();
    void JoinsFields();
    void JoinThenSplitGivesFieldsBack_data();
    void JoinThenSplitGivesFieldsBack();
};

void TestDelimited::SplitsText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<uint>("separator");
    QTest::addColumn<uint>("quote");
    QTest::addColumn<QByteArrayList>("fields");

    const uint c = ',';
    const uint d = '"';
    QTest::newRow("empty text") << QByteArray() << c << d << QByteArrayList{};
    QTest::newRow("only blanks") << QByteArray(" \t\n") << c << d << QByteArrayList{};
    QTest::newRow("unquoted") << QByteArray("a,b,c") << c << d << QByteArrayList{"a", "b", "c"};
    QTest::newRow("quoted with space")
        << QByteArray("\"a b\",c") << c << d << QByteArrayList{"a b", "c"};
    QTest::newRow("quoted separator") << QByteArray("\"a,b\"") << c << d << QByteArrayList{"a,b"};
    QTest::newRow("doubled quotes") << QByteArray("\"a\"\"b\"") << c << d << QByteArrayList{"a\"b"};
    QTest::newRow("empty quoted field") << QByteArray("\"\"") << c << d << QByteArrayList{""};
    QTest::newRow("two empty quoted")
        << QByteArray("\"\",\"\"") << c << d << QByteArrayList{"", ""};
    QTest::newRow("trailing separator") << QByteArray("a,") << c << d << QByteArrayList{"a", ""};
    QTest::newRow("lone separator") << QByteArray(",") << c << d << QByteArrayList{"", ""};
    QTest::newRow("leading separator") << QByteArray(",a") << c << d << QByteArrayList{"", "a"};
    QTest::newRow("empty middle") << QByteArray("a,,b") << c << d << QByteArrayList{"a", "", "b"};
    QTest::newRow("separator then blank ends")
        << QByteArray("a, ") << c << d << QByteArrayList{"a"};
    QTest::newRow("leading control chars")
        << QByteArray("\x01\x1F \t a,b") << c << d << QByteArrayList{"a", "b"};
    QTest::newRow("blanks around separator")
        << QByteArray("a ,\t b") << c << d << QByteArrayList{"a", "b"};
    QTest::newRow("blank splits unquoted")
        << QByteArray("a b") << c << d << QByteArrayList{"a", "b"};
    QTest::newRow("quote inside unquoted")
        << QByteArray("a\"b,c") << c << d << QByteArrayList{"a\"b", "c"};
    QTest::newRow("field right after quote")
        << QByteArray("\"a\"b") << c << d << QByteArrayList{"a", "b"};
    QTest::newRow("unterminated quote")
        << QByteArray("x,\"ab, c") << c << d << QByteArrayList{"x", "ab, c"};
    QTest::newRow("unterminated after pair")
        << QByteArray("\"ab\"\"") << c << d << QByteArrayList{"ab\""};
    QTest::newRow("zero byte ends text")
        << QByteArray("a,b\0,c", 6) << c << d << QByteArrayList{"a", "b"};
    QTest::newRow("code 133 is no blank") << QByteArray("a\xC2\x85"
                                                        "b")
                                          << c << d
                                          << QByteArrayList{"a\xC2\x85"
                                                            "b"};

    const uint s = ScoreSeparator;
    const uint q = ScoreQuote;
    QTest::newRow("record") << Q + "1/2/24 10:00:00" + Q + S + Q + "Ann Lee" + Q + S + Q + "0:12" +
                                   Q + S + Q + "3" + Q + S + Q + "Flat Square" + Q
                            << s << q
                            << QByteArrayList{"1/2/24 10:00:00", "Ann Lee", "0:12", "3",
                                              "Flat Square"};
    QTest::newRow("undoubled quote in name")
        << Q + "d" + Q + S + Q + "Ann" + Q + "Lee" + Q + S + Q + "0:12" + Q + S + Q + "3" + Q + S +
               Q + "Babel" + Q
        << s << q << QByteArrayList{"d", "Ann", "Lee" + Q, "0:12", "3", "Babel"};
    QTest::newRow("doubled quote in name") << Q + "Ann" + Q + Q + "Lee" + Q + S + Q + "x" + Q << s
                                           << q << QByteArrayList{"Ann" + Q + "Lee", "x"};
    QTest::newRow("separator inside quotes")
        << Q + "a" + S + "b" + Q << s << q << QByteArrayList{"a" + S + "b"};
    QTest::newRow("C3 A0 is no quote")
        << QByteArray("voil\xC3\xA0") + S + "x" << s << q << QByteArrayList{"voil\xC3\xA0", "x"};
    QTest::newRow("C3 AA is no separator")
        << Q + "f\xC3\xAAte" + Q + S + "x" << s << q << QByteArrayList{"f\xC3\xAAte", "x"};
    QTest::newRow("lone A0 byte is no quote") << QByteArray("a\xA0"
                                                            "b") +
                                                     S + "c"
                                              << s << q
                                              << QByteArrayList{"a\xA0"
                                                                "b",
                                                                "c"};
    QTest::newRow("overlong space is no blank")
        << QByteArray("\xC0\xA0x") << s << q << QByteArrayList{"\xC0\xA0x"};
    QTest::newRow("cut sequence at end")
        << QByteArray("a") + S + "\xC2" << s << q << QByteArrayList{"a", "\xC2"};
}

void TestDelimited::SplitsText()
{
    QFETCH(QByteArray, text);
    QFETCH(uint, separator);
    QFETCH(uint, quote);
    QFETCH(QByteArrayList, fields);
    QCOMPARE(FromFields(SplitDelimited(View(text), separator, quote)), fields);
}

void TestDelimited::JoinsFields_data()
{
    QTest::addColumn<QByteArrayList>("fields");
    QTest::addColumn<uint>("separator");
    QTest::addColumn<uint>("quote");
    QTest::addColumn<QByteArray>("text");

    const uint c = ',';
    const uint d = '"';
    QTest::newRow("no fields") << QByteArrayList{} << c << d << QByteArray();
    QTest::newRow("one empty field") << QByteArrayList{""} << c << d << QByteArray("\"\"");
    QTest::newRow("two empty fields") << QByteArrayList{"", ""} << c << d << QByteArray(",");
    QTest::newRow("plain") << QByteArrayList{"0:12:34", "3"} << c << d << QByteArray("0:12:34,3");
    QTest::newRow("space") << QByteArrayList{"Ann Lee", "Flat Square"} << c << d
                           << QByteArray("\"Ann Lee\",\"Flat Square\"");
    QTest::newRow("control char") << QByteArrayList{"\x01x"} << c << d << QByteArray("\"\x01x\"");
    QTest::newRow("quote doubled") << QByteArrayList{"a\"b"} << c << d << QByteArray("\"a\"\"b\"");
    QTest::newRow("separator") << QByteArrayList{"a,b"} << c << d << QByteArray("\"a,b\"");
    QTest::newRow("code 133 unquoted")
        << QByteArrayList{"a\xC2\x85"} << c << d << QByteArray("a\xC2\x85");

    const uint s = ScoreSeparator;
    const uint q = ScoreQuote;
    QTest::newRow("score quote doubled")
        << QByteArrayList{"a" + Q + "b", "c"} << s << q << Q + "a" + Q + Q + "b" + Q + S + "c";
    QTest::newRow("score separator quoted") << QByteArrayList{"a" + S} << s << q << Q + "a" + S + Q;
    QTest::newRow("C3 A0 unquoted")
        << QByteArrayList{"voil\xC3\xA0"} << s << q << QByteArray("voil\xC3\xA0");
}

void TestDelimited::JoinsFields()
{
    QFETCH(QByteArrayList, fields);
    QFETCH(uint, separator);
    QFETCH(uint, quote);
    QFETCH(QByteArray, text);
    const std::string joined = JoinDelimited(ToFields(fields), separator, quote);
    QCOMPARE(QByteArray(joined.data(), static_cast<qsizetype>(joined.size())), text);
}

void TestDelimited::JoinThenSplitGivesFieldsBack_data()
{
    QTest::addColumn<QByteArrayList>("fields");
    QTest::newRow("none") << QByteArrayList{};
    QTest::newRow("one empty") << QByteArrayList{""};
    QTest::newRow("empties") << QByteArrayList{"", "", ""};
    QTest::newRow("empty last") << QByteArrayList{"a", ""};
    QTest::newRow("empty first") << QByteArrayList{"", "a"};
    QTest::newRow("blanks") << QByteArrayList{" a ", "\t", "\x01"};
    QTest::newRow("quotes") << QByteArrayList{"\"", "\"\"", "x\"", "\xC2\xA0"};
    QTest::newRow("separators") << QByteArrayList{",", "\xC2\xAA", ",,"};
    QTest::newRow("broken utf-8") << QByteArrayList{"\xC2", "\xA0", "\xE2\x82", "\xFF"};
}

void TestDelimited::JoinThenSplitGivesFieldsBack()
{
    QFETCH(QByteArrayList, fields);
    for (const auto& [separator, quote] :
         {std::pair<char32_t, char32_t>{U',', U'"'}, {ScoreSeparator, ScoreQuote}}) {
        const std::string joined = JoinDelimited(ToFields(fields), separator, quote);
        QCOMPARE(FromFields(SplitDelimited(joined, separator, quote)), fields);
    }
}

QTEST_APPLESS_MAIN(TestDelimited)
#include "tst_delimited.moc"
