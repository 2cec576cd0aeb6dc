// Sound pairs: a kana tile pairs only with a speaker tile of its sound. The
// presses (kana and speaker, two kana, two speakers, a wrong sound), the
// speakers drawn from the deal number, a player matching pictures removing
// nothing, and winning lines of Winnable Deals that pair kana with speaker.
#include <QTemporaryDir>
#include <QTest>

#include "board/pair_rule.h"
#include "game/sound_pair_deal.h"
#include "game/winnable_deal.h"
#include "solver/solver.h"
#include "store/reg_options.h"

#include "game_test_support.h"

using TLines = std::vector<std::string>;

namespace {

constexpr int Tile(int face, int which)
{
    return 4 * face + 1 + which;
}
constexpr auto K = TTileKind::Kana;
constexpr auto S = TTileKind::Speaker;

// Every deal the solver finishes within this many nodes is the same on every machine.
TSolveBudget NodeBudget()
{
    TSolveBudget budget;
    budget.MaxNodes = 200000;
    budget.MaxCpuTime = std::chrono::milliseconds{60000};
    return budget;
}

// A deal whose plain line the solver finds within SoundPairsLineNodes at once.
constexpr std::uint32_t FirstDeal = 4;
#ifdef VELUMI_SANITIZED
constexpr std::uint32_t DealsTried = 1;
#else
constexpr std::uint32_t DealsTried = 2;
#endif

// Also gives the board its tiles, as FormCreate would. Winnable Deals only
// where asked for: its background search would take the test's time.
void SetSoundPairs(TGameControl& game, bool winnable = false)
{
    game.Board().CreateTiles(1);
    TGameSettings settings = game.Settings();
    settings.LearnMode = static_cast<std::uint8_t>(TLearnMode::SoundPairs);
    settings.WinnableDeals = winnable;
    game.SetSettings(settings);
}

// A game in a temporary settings folder, in Sound pairs, on the listed tiles
// with the listed kinds.
struct TPairsGame {
    QTemporaryDir Dir;
    TRegOptions Store{Dir.path().toStdString() + "/store.db"};
    TTestGame Test;
    TPairsGame(const std::vector<int>& tiles, const std::vector<TTileKind>& kinds)
    {
        Test.Game.StartUp(Store);
        SetSoundPairs(Test.Game);
        BuildBoard(Test, Spread(tiles));
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            Test.Game.Board().Tiles()[tiles[i]].Kind = kinds[i];
        }
    }
    QStringList Logged() const { return LoggedEvents(Store.DatabasePath(), false); }
};

// The board's tiles that show the same picture: one face's kana tiles, or
// any two speakers.
bool SamePicture(const TTileClass& a, const TTileClass& b)
{
    return a.Kind == b.Kind && (a.Kind == S || a.Face() == b.Face());
}

} // namespace

class TestSoundPairs : public QObject {
    Q_OBJECT

private slots:
    void presses_data();
    void presses();
    void onlySpeakerTilesSpeakWhenSelected();
    void speakersComeFromTheDealNumber();
    void ruleOfPairs_data();
    void ruleOfPairs();
    void pictureMatchingRemovesNothing();
    void hintShowsAKanaWithItsSpeaker();
    void winningLinesPairKanaWithSpeaker();
    void winnableDealIsWonWithMixedPairs();
};

void TestSoundPairs::presses_data()
{
    QTest::addColumn<std::vector<TTileKind>>("kinds");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("left");
    QTest::addColumn<TLines>("heard");
    QTest::addColumn<QStringList>("logged");
    // Face 2 (え): tiles 9 and 10; face 17 (め): tile 69.
    const std::vector<int> tiles{Tile(2, 0), Tile(2, 1), Tile(17, 0), Tile(2, 2)};
    QTest::newRow("kana then speaker")
        << std::vector<TTileKind>{K, S, S, K} << tiles[0] << tiles[1] << 2 << TLines{"Speak 2"}
        << QStringList{"2 paired_ok mode 2", "2 matched mode 2"};
    QTest::newRow("speaker then kana")
        << std::vector<TTileKind>{K, S, S, K} << tiles[1] << tiles[3] << 2
        << TLines{"Speak 2", "Speak 2"} << QStringList{"2 paired_ok mode 2", "2 matched mode 2"};
    QTest::newRow("two kana") << std::vector<TTileKind>{K, S, S, K} << tiles[0] << tiles[3] << 4
                              << TLines{"FindItsSound"} << QStringList{};
    QTest::newRow("two speakers") << std::vector<TTileKind>{K, S, S, K} << tiles[1] << tiles[2] << 4
                                  << TLines{"Speak 2", "FindItsSound"} << QStringList{};
    QTest::newRow("wrong sound") << std::vector<TTileKind>{K, S, S, K} << tiles[0] << tiles[2] << 4
                                 << TLines{"SpeakPair 17 2", "ShowConfusion 2 17"}
                                 << QStringList{"17 paired_miss 2 mode 2"};
}

void TestSoundPairs::presses()
{
    QFETCH(std::vector<TTileKind>, kinds);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, left);
    QFETCH(TLines, heard);
    QFETCH(QStringList, logged);
    TPairsGame game({Tile(2, 0), Tile(2, 1), Tile(17, 0), Tile(2, 2)}, kinds);
    PressTile(game.Test, first);
    PressTile(game.Test, second);
    QCOMPARE(game.Test.Game.Board().PresentCount(), left);
    QCOMPARE(game.Test.Effects.Learning, heard);
    QCOMPARE(game.Logged(), logged);
    // A pair not taken leaves the first tile selected.
    QCOMPARE(game.Test.Game.Board().SelectedTile(), TTileNumber(left == 4 ? first : 0));
}

void TestSoundPairs::onlySpeakerTilesSpeakWhenSelected()
{
    TPairsGame game({Tile(5, 0), Tile(5, 3)}, {K, S});
    PressTile(game.Test, Tile(5, 0));
    PressTile(game.Test, Tile(5, 0));
    QCOMPARE(game.Test.Effects.Learning, TLines{});
    PressTile(game.Test, Tile(5, 3));
    QCOMPARE(game.Test.Effects.Learning, TLines{"Speak 5"});
}

void TestSoundPairs::speakersComeFromTheDealNumber()
{
    TTestGame test;
    TTileArray& tiles = test.Game.Board().Tiles();
    const auto kinds = [&] {
        std::vector<TTileKind> all;
        for (const TTileClass& tile : tiles) {
            all.push_back(tile.Kind);
        }
        return all;
    };
    AssignTileKinds(tiles, true, 77);
    const std::vector<TTileKind> first = kinds();
    for (int face = 0; face < FaceCount; ++face) {
        int speakers = 0;
        for (int which = 0; which < TilesPerFace; ++which) {
            speakers += tiles[Tile(face, which)].Kind == S ? 1 : 0;
            QVERIFY(tiles[Tile(face, which)].Kind != TTileKind::Plain);
        }
        QCOMPARE(speakers, 2);
    }
    AssignTileKinds(tiles, true, 78);
    QVERIFY(kinds() != first);
    AssignTileKinds(tiles, true, 77);
    QCOMPARE(kinds(), first);
    AssignTileKinds(tiles, false, 77);
    QCOMPARE(kinds(), std::vector<TTileKind>(TileCount, TTileKind::Plain));
}

void TestSoundPairs::ruleOfPairs_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("pairs");
    const int plain = int(TTileKind::Plain);
    QTest::newRow("plain, plain") << plain << plain << true;
    QTest::newRow("kana, speaker") << int(K) << int(S) << true;
    QTest::newRow("speaker, kana") << int(S) << int(K) << true;
    QTest::newRow("kana, kana") << int(K) << int(K) << false;
    QTest::newRow("speaker, speaker") << int(S) << int(S) << false;
    QTest::newRow("plain, speaker") << plain << int(S) << false;
    QTest::newRow("kana, plain") << int(K) << plain << false;
}

void TestSoundPairs::ruleOfPairs()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, pairs);
    QCOMPARE(KindsPair(TTileKind(a), TTileKind(b)), pairs);
    // The solver's own test of a pair is the same rule.
    const TSolverPosition position({TSolverTile{1, 0, 0, 0, 0, TTileKind(a)},
                                    TSolverTile{2, 4, 0, 0, 0, TTileKind(b)},
                                    TSolverTile{3, 8, 0, 0, 1, TTileKind(b)}});
    QCOMPARE(position.CanPair(0, 1), pairs);
    QVERIFY(!position.CanPair(0, 2));
}

void TestSoundPairs::pictureMatchingRemovesNothing()
{
    TTestGame test;
    SetSoundPairs(test.Game);
    test.Game.PlayDeal(FirstDeal);
    TBoard& board = test.Game.Board();
    int tried = 0;
    for (const TTileClass& a : board.Tiles()) {
        for (const TTileClass& b : board.Tiles()) {
            if (a.Number() < b.Number() && board.IsFree(a.Number()) && board.IsFree(b.Number()) &&
                SamePicture(a, b)) {
                test.Game.PressTile(a.Number());
                test.Game.PressTile(b.Number());
                test.Game.PressTile(a.Number()); // deselects
                ++tried;
            }
        }
    }
    QVERIFY(tried > 0);
    QCOMPARE(board.PresentCount(), TileCount);
    // Each such press said "find its sound", and nothing was a miss.
    QCOMPARE(
        int(std::count(test.Effects.Learning.begin(), test.Effects.Learning.end(), "FindItsSound")),
        tried);
}

void TestSoundPairs::hintShowsAKanaWithItsSpeaker()
{
    TTestGame test;
    SetSoundPairs(test.Game);
    test.Game.PlayDeal(FirstDeal);
    test.Game.Hint();
    std::vector<const TTileClass*> lit;
    for (const TTileClass& tile : test.Game.Board().Tiles()) {
        if (tile.Hinted) {
            lit.push_back(&tile);
        }
    }
    QCOMPARE(lit.size(), std::size_t{2});
    QCOMPARE(lit[0]->Face(), lit[1]->Face());
    QVERIFY(lit[0]->Kind != lit[1]->Kind);
}

void TestSoundPairs::winningLinesPairKanaWithSpeaker()
{
    for (std::uint32_t deal = FirstDeal; deal < FirstDeal + DealsTried; ++deal) {
        TTestGame test;
        SetSoundPairs(test.Game);
        test.Game.PlayDeal(deal);
        std::vector<TTileKind> dealt;
        for (const TTileClass& tile : test.Game.Board().Tiles()) {
            dealt.push_back(tile.Kind);
        }
        // Drawn again, the speakers are the same, along the line they follow.
        const std::vector<TTilePair> line = AssignSoundPairs(test.Game.Board(), deal);
        QCOMPARE(int(line.size()), TileCount / 2);
        for (const TTileClass& tile : test.Game.Board().Tiles()) {
            QCOMPARE(tile.Kind, dealt[tile.Number() - 1u]);
        }
        // Replayed through the rules' own presses, every pair of the line is a
        // kana with its speaker, and the game is won.
        for (const TTilePair& pair : line) {
            const TTileClass& first = test.Game.Board().Tiles()[pair.First];
            const TTileClass& second = test.Game.Board().Tiles()[pair.Second];
            QCOMPARE(first.Face(), second.Face());
            QVERIFY(first.Kind != second.Kind && first.Kind != TTileKind::Plain &&
                    second.Kind != TTileKind::Plain);
            test.Game.PressTile(pair.First);
            test.Game.PressTile(pair.Second);
        }
        QCOMPARE(test.Game.Board().PresentCount(), 0);
        QCOMPARE(test.Effects.CountPrefix("ShowWinner "), 1);
        QCOMPARE(test.Effects.Tally.Asked, TileCount / 2);
        QCOMPARE(test.Effects.Tally.FirstTry, TileCount / 2);
    }
}

void TestSoundPairs::winnableDealIsWonWithMixedPairs()
{
#ifdef VELUMI_SANITIZED
    QSKIP("instrumented, the solver's proofs take minutes; the line replay above covers the rule");
#endif
    // Winnable Deals in Sound pairs judges each deal under the mixed rule.
    const std::uint32_t deal = FirstWinnableDeal(1, FirstDeal, std::chrono::milliseconds{20000},
                                                 std::chrono::milliseconds{60000}, true);
    const TSolveResult result = SolveFrom(NumberedDealPosition(1, deal, true), NodeBudget());
    QCOMPARE(result.Verdict, TSolveVerdict::Winnable);
    TTestGame test;
    SetSoundPairs(test.Game);
    test.Game.PlayDeal(deal);
    for (const TTilePair& pair : result.Sequence) {
        const TTileClass& first = test.Game.Board().Tiles()[pair.First];
        const TTileClass& second = test.Game.Board().Tiles()[pair.Second];
        QVERIFY(TilesPair(first, second) && first.Kind != TTileKind::Plain);
        test.Game.PressTile(pair.First);
        test.Game.PressTile(pair.Second);
    }
    QCOMPARE(test.Game.Board().PresentCount(), 0);
}

QTEST_GUILESS_MAIN(TestSoundPairs)
#include "tst_sound_pairs.moc"
