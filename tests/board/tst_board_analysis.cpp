// Tests of board analysis on tiny hand-built boards: coverage, side-by-side
// links, the free rule, the search for a playable pair, and the lost position.
#include <QTest>

#include "board_test_support.h"

class TestBoardAnalysis : public QObject {
    Q_OBJECT

private slots:
    void tileState_data();
    void tileState();
    void findMove_data();
    void findMove();
    void findMoveReadsLinksAsTheyStand();
    void lostPosition_data();
    void lostPosition();
};

void TestBoardAnalysis::tileState_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("tile");
    QTest::addColumn<bool>("uncovered");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("free");

    QTest::newRow("alone") << "1@4,4,0" << 1 << true << 0 << 0 << true;
    QTest::newRow("under a present tile") << "1@4,4,0 2@4,4,1" << 1 << false << 0 << 0 << false;
    QTest::newRow("on top of a stack") << "1@4,4,0 2@4,4,1" << 2 << true << 0 << 0 << true;
    QTest::newRow("cover from a lower number")
        << "1@4,4,1 2@4,4,0" << 2 << false << 0 << 0 << false;
    QTest::newRow("cover two layers up") << "1@4,4,0 2@4,4,2" << 1 << false << 0 << 0 << false;
    QTest::newRow("only cover removed") << "1@4,4,0 -2@4,4,1" << 1 << true << 0 << 0 << true;
    QTest::newRow("removed, present tile above")
        << "-1@4,4,0 2@4,4,1" << 1 << false << 0 << 0 << false;
    QTest::newRow("removed, nothing above") << "-1@4,4,0" << 1 << true << 0 << 0 << false;
    QTest::newRow("tile beside is not a cover") << "1@4,4,0 2@6,4,1" << 1 << true << 0 << 0 << true;
    QTest::newRow("tiles on both sides")
        << "1@2,0,0 2@4,0,0 3@6,0,0" << 2 << true << 1 << 3 << false;
    QTest::newRow("tile on the left only")
        << "1@2,0,0 2@4,0,0 3@6,0,0" << 3 << true << 2 << 0 << true;
    QTest::newRow("left neighbour with a higher number")
        << "1@4,0,0 2@2,0,0" << 1 << true << 2 << 0 << true;
    QTest::newRow("X 0 has no left neighbour") << "1@0,0,0 2@2,0,0" << 1 << true << 0 << 2 << true;
    QTest::newRow("X differ by 4") << "1@2,0,0 2@6,0,0" << 1 << true << 0 << 0 << true;
    QTest::newRow("X differ by 2, other layer")
        << "1@2,0,1 2@4,0,0 3@2,0,0" << 1 << true << 0 << 0 << true;
    QTest::newRow("lower layer links below a tile")
        << "1@2,0,1 2@4,0,0 3@2,0,0" << 2 << true << 3 << 0 << true;
    QTest::newRow("X differ by 2, other row") << "1@2,0,0 2@4,2,0" << 1 << true << 0 << 0 << true;
    QTest::newRow("removed tile opens a side")
        << "1@2,0,0 2@4,0,0 -3@6,0,0" << 2 << true << 1 << 0 << true;
    QTest::newRow("removed tile has no links")
        << "1@2,0,0 -2@4,0,0 3@6,0,0" << 2 << true << 0 << 0 << false;
    QTest::newRow("covered with both sides open")
        << "1@4,4,0 2@4,4,1" << 1 << false << 0 << 0 << false;
}

void TestBoardAnalysis::tileState()
{
    QFETCH(QString, layout);
    QFETCH(int, tile);
    QFETCH(bool, uncovered);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(bool, free);
    TScriptedRandom random;
    TBoard board(random);
    BuildBoard(board, layout);
    Analyse(board);
    const TTileClass& t = board.Tiles()[tile];
    QCOMPARE(t.Uncovered, uncovered);
    QCOMPARE(int{t.LeftNeighbour}, left);
    QCOMPARE(int{t.RightNeighbour}, right);
    QCOMPARE(board.IsFree(static_cast<TTileNumber>(tile)), free);
}

void TestBoardAnalysis::findMove_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    QTest::newRow("5 and 8 the only pair") << "5@0,0,0 8@0,4,0" << 5 << 8;
    QTest::newRow("5, 6 and 8 free") << "8@0,0,0 6@0,4,0 5@0,8,0" << 5 << 6;
    QTest::newRow("9 and 10 free as well") << "10@0,0,0 9@0,4,0 8@0,8,0 6@0,12,0 5@4,0,0" << 5 << 6;
    QTest::newRow("9 and 10 with 5 and 8") << "10@0,0,0 9@0,4,0 8@0,8,0 5@4,0,0" << 5 << 8;
    QTest::newRow("partner covered") << "5@0,0,0 8@4,0,0 13@4,0,1" << 0 << 0;
    QTest::newRow("partner between two tiles") << "5@0,0,0 1@2,4,0 8@4,4,0 9@6,4,0" << 0 << 0;
    QTest::newRow("partner removed") << "5@0,0,0 -8@4,4,0" << 0 << 0;
    QTest::newRow("pair of the highest numbers") << "183@0,0,0 184@4,4,0" << 183 << 184;
    QString oneOfEachFace;
    for (int face = 0; face < FaceCount; ++face) {
        oneOfEachFace +=
            QStringLiteral("%1@%2,%3,0 ").arg(4 * face + 1).arg(4 * (face % 7)).arg(2 * (face / 7));
    }
    QTest::newRow("46 free tiles, all faces different") << oneOfEachFace << 0 << 0;
}

void TestBoardAnalysis::findMove()
{
    QFETCH(QString, layout);
    QFETCH(int, first);
    QFETCH(int, second);
    TScriptedRandom random;
    TBoard board(random);
    BuildBoard(board, layout);
    Analyse(board);
    const std::optional<TTilePair> found = board.FindMove();
    QCOMPARE(found.value_or(TTilePair{}),
             (TTilePair{static_cast<TTileNumber>(first), static_cast<TTileNumber>(second)}));
    QCOMPARE(found.has_value(), first != 0);
}

void TestBoardAnalysis::findMoveReadsLinksAsTheyStand()
{
    TScriptedRandom random;
    TBoard board(random);
    BuildBoard(board, "5@0,0,0 8@4,4,0");
    Analyse(board);
    board.Tiles()[8].Present = false;
    QVERIFY(!board.FindMove());
    board.Tiles()[8].Present = true;
    board.Tiles()[8].Uncovered = false;
    QVERIFY(!board.FindMove());
}

void TestBoardAnalysis::lostPosition_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("lost");

    QTest::newRow("one stack of four") << "1@6,6,0 7@6,6,1 2@6,6,2 9@6,6,3" << true;
    QTest::newRow("a single tile") << "100@20,2,0" << true;
    QTest::newRow("one stack, removed tiles elsewhere")
        << "1@6,6,0 2@6,6,1 -3@8,6,0 -4@0,0,0" << true;
    QTest::newRow("two stacks") << "1@6,6,0 2@8,6,0" << false;
    QTest::newRow("stacks differ in Y only") << "1@6,6,0 2@6,8,0 3@6,6,1" << false;
    QTest::newRow("empty board is won, not lost") << "" << false;
}

void TestBoardAnalysis::lostPosition()
{
    QFETCH(QString, layout);
    QFETCH(bool, lost);
    TScriptedRandom random;
    TBoard board(random);
    BuildBoard(board, layout);
    QCOMPARE(board.IsLostPosition(), lost);
}

QTEST_APPLESS_MAIN(TestBoardAnalysis)
#include "tst_board_analysis.moc"
