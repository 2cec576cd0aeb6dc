// Keyboard play in the core: the nearest free tile in a direction, the next
// free tile of a face, and typed romanisations.
#include <QTest>

#include "board/face_table.h"
#include "game/tile_cursor.h"
#include "game_test_support.h"

Q_DECLARE_METATYPE(TDirection)

class TestTileCursor : public QObject {
    Q_OBJECT

private slots:
    void nearestFreeTile_data();
    void nearestFreeTile();
    void firstFreeTileIsTopLeft();
    void nextFreeTileOfFace_data();
    void nextFreeTileOfFace();
    void typing_data();
    void typing();
    void everyRomanisationTypes();
    void everyOtherSpellingTypes();
    void finishNamesAPendingN();
    void backspaceTakesBackOneLetter();
};

void TestTileCursor::nearestFreeTile_data()
{
    QTest::addColumn<TPlaces>("places");
    QTest::addColumn<int>("from");
    QTest::addColumn<TDirection>("direction");
    QTest::addColumn<int>("expected");
    // Three free tiles in a row, one on the row below, one covered.
    const TPlaces row{{1, 0, 0, 0}, {5, 4, 0, 0}, {9, 8, 0, 0}, {13, 4, 4, 0}};
    QTest::newRow("right, the next") << row << 1 << TDirection::Right << 5;
    QTest::newRow("right, again") << row << 5 << TDirection::Right << 9;
    QTest::newRow("right at the end") << row << 9 << TDirection::Right << 0;
    QTest::newRow("left") << row << 9 << TDirection::Left << 5;
    QTest::newRow("down") << row << 5 << TDirection::Down << 13;
    QTest::newRow("down, off to the side") << row << 1 << TDirection::Down << 13;
    QTest::newRow("up") << row << 13 << TDirection::Up << 5;
    QTest::newRow("nothing above") << row << 5 << TDirection::Up << 0;
    QTest::newRow("from no tile") << row << 0 << TDirection::Left << 1;
    // Tile 2 lies on tile 1's stack: 1 is covered and skipped.
    const TPlaces stacked{{1, 4, 0, 0}, {2, 4, 0, 1}, {5, 0, 0, 0}, {9, 10, 0, 0}};
    QTest::newRow("onto the stack") << stacked << 5 << TDirection::Right << 2;
    QTest::newRow("past the covered") << stacked << 2 << TDirection::Right << 9;
    // Straight ahead wins over nearer but well to the side.
    const TPlaces fan{{1, 0, 2, 0}, {5, 6, 2, 0}, {9, 2, 6, 0}};
    QTest::newRow("straight ahead") << fan << 1 << TDirection::Right << 5;
}

void TestTileCursor::nearestFreeTile()
{
    QFETCH(TPlaces, places);
    QFETCH(int, from);
    QFETCH(TDirection, direction);
    QFETCH(int, expected);
    TTestGame test;
    BuildBoard(test, places);
    QCOMPARE(int(NearestFreeTile(test.Game.Board(), TTileNumber(from), direction)), expected);
}

void TestTileCursor::firstFreeTileIsTopLeft()
{
    TTestGame test;
    BuildBoard(test, TPlaces{{20, 8, 0, 0}, {40, 2, 4, 0}, {30, 4, 2, 0}, {10, 0, 6, 0}});
    QCOMPARE(int(FirstFreeTile(test.Game.Board())), 30);
    BuildBoard(test, TPlaces{});
    QCOMPARE(int(FirstFreeTile(test.Game.Board())), 0);
}

void TestTileCursor::nextFreeTileOfFace_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("expected");
    // Tiles 1..4 carry face 0, 5..8 face 1; tile 3 is covered by tile 4.
    QTest::newRow("first of the face") << 0 << 0 << 1;
    QTest::newRow("skips the covered") << 0 << 1 << 4;
    QTest::newRow("wraps round") << 0 << 4 << 1;
    QTest::newRow("from another face") << 1 << 2 << 6;
    QTest::newRow("only one free") << 1 << 6 << 6;
    QTest::newRow("none free") << 2 << 0 << 0;
}

void TestTileCursor::nextFreeTileOfFace()
{
    QFETCH(int, face);
    QFETCH(int, after);
    QFETCH(int, expected);
    TTestGame test;
    BuildBoard(test, TPlaces{{1, 0, 0, 0}, {3, 8, 0, 0}, {4, 8, 0, 1}, {6, 12, 0, 0}});
    QCOMPARE(int(NextFreeTileOfFace(test.Game.Board(), face, TTileNumber(after))), expected);
}

void TestTileCursor::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("ka") << "ka"
                        << "ka";
    QTest::newRow("a vowel at once") << "a"
                                     << "a";
    QTest::newRow("upper case") << "KA"
                                << "ka";
    QTest::newRow("two in a row") << "kashi"
                                  << "ka shi";
    QTest::newRow("tsu") << "tsu"
                         << "tsu";
    QTest::newRow("na, not n then a") << "na"
                                      << "na";
    QTest::newRow("nn") << "nn"
                        << "n";
    QTest::newRow("n ended by a consonant") << "nka"
                                            << "n ka";
    QTest::newRow("a wrong letter starts afresh") << "kxka"
                                                  << "ka";
    QTest::newRow("a space starts afresh") << "s ka"
                                           << "ka";
    QTest::newRow("no such syllable") << "qlv"
                                      << "";
    QTest::newRow("a wrong letter begins anew") << "sxio"
                                                << "i o";
    // Kunrei-shiki and Nihon-shiki, as input methods take them.
    QTest::newRow("si") << "si"
                        << "shi";
    QTest::newRow("si, then a vowel") << "sio"
                                      << "shi o";
    QTest::newRow("ti") << "ti"
                        << "chi";
    QTest::newRow("tu") << "tu"
                        << "tsu";
    QTest::newRow("hu") << "hu"
                        << "fu";
    QTest::newRow("both styles mixed") << "sitsuhuchi"
                                       << "shi tsu fu chi";
    QTest::newRow("nn, then a vowel") << "nna"
                                      << "n a";
    QTest::newRow("wo") << "wo"
                        << "wo";
}

void TestTileCursor::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, named);
    TRomanisationTyping typing;
    QStringList found;
    for (const QChar letter : typed) {
        if (const auto face = typing.Type(letter.toLatin1())) {
            found << QString::fromUtf8(FaceTable[std::size_t(*face)].Romanisation);
        }
    }
    QCOMPARE(found.join(QLatin1Char(' ')), named);
}

void TestTileCursor::everyRomanisationTypes()
{
    for (std::size_t face = 0; face < FaceTable.size(); ++face) {
        TRomanisationTyping typing;
        std::optional<int> named;
        // ん needs its second n.
        const std::string typed = std::string(FaceTable[face].Romanisation) +
                                  (std::string(FaceTable[face].Romanisation) == "n" ? "n" : "");
        for (const char letter : typed) {
            named = typing.Type(letter);
        }
        QCOMPARE(named.value_or(-1), int(face));
    }
}

void TestTileCursor::everyOtherSpellingTypes()
{
    for (const TOtherSpelling& spelling : OtherSpellings) {
        TRomanisationTyping typing;
        std::optional<int> named;
        for (const char letter : std::string(spelling.Typed)) {
            named = typing.Type(letter);
        }
        QVERIFY2(named.has_value(), spelling.Typed);
        QCOMPARE(std::string(FaceTable[std::size_t(*named)].Romanisation),
                 std::string(spelling.Romanisation));
        QVERIFY(typing.Typed().empty());
    }
}

void TestTileCursor::finishNamesAPendingN()
{
    TRomanisationTyping typing;
    QVERIFY(!typing.Type('n').has_value());
    QCOMPARE(typing.Typed(), std::string("n"));
    QCOMPARE(typing.Finish().value_or(-1), 45);
    QVERIFY(typing.Typed().empty());
    QVERIFY(!typing.Type('s').has_value());
    QVERIFY(!typing.Finish().has_value());
}

void TestTileCursor::backspaceTakesBackOneLetter()
{
    TRomanisationTyping typing;
    QVERIFY(!typing.Type('t').has_value());
    QVERIFY(!typing.Type('s').has_value());
    QCOMPARE(typing.Typed(), std::string("ts"));
    typing.Backspace();
    QCOMPARE(typing.Typed(), std::string("t"));
    // "t" then "a" is た, not what "ts" would have begun.
    QCOMPARE(typing.Type('a').value_or(-1), 30);
    typing.Backspace();
    QVERIFY(typing.Typed().empty());
}

QTEST_GUILESS_MAIN(TestTileCursor)
#include "tst_tile_cursor.moc"
