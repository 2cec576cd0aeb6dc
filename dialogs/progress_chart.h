// The last 30 days of learning as a small chart drawn with QPainter: per day
// the kana met and the kana recalled as bars, and the share of first tries
// recalled right as a line over them.
#pragma once

#include <array>
#include <vector>

#include <QDate>
#include <QWidget>

#include "store/kana_progress.h"

inline constexpr int ChartDays = 30;

class TProgressChart : public QWidget {
    Q_OBJECT
public:
    explicit TProgressChart(QWidget* parent = nullptr);

    // The days of `days` that fall in the 30 ending with `today`; others are empty.
    void SetDays(const std::vector<TDayProgress>& days, QDate today);
    // Day 0 is 29 days before today, day 29 today.
    const std::array<TDayProgress, ChartDays>& Shown() const { return m_days; }
    QDate FirstDay() const { return m_first; }

    // The colours of the two bars and the line, for the legend beside the chart.
    static QColor MetColour();
    static QColor RecalledColour();
    static QColor AccuracyColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<TDayProgress, ChartDays> m_days{};
    QDate m_first;
};
