// The chart's painting: a plot area with a kana scale on the left and a
// percent scale on the right, two thin bars per day and the accuracy line.
#include "dialogs/progress_chart.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "presentation/translations.h"

namespace {

// The room around the plot at the usual font, more where the font needs it.
constexpr int AxisLeft = 28;
constexpr int AxisRight = 34;
constexpr int AxisTop = 6;
constexpr int AxisBottom = 18;
constexpr int LabelGap = 4;

// The kana scale: at least 5, else the largest day rounded up to a multiple of 5.
int ScaleTop(const std::array<TDayProgress, ChartDays>& days)
{
    std::int64_t most = 0;
    for (const TDayProgress& day : days) {
        most = std::max({most, day.KanaMet, day.KanaRecalled});
    }
    return int(std::max<std::int64_t>(5, (most + 4) / 5 * 5));
}

} // namespace

TProgressChart::TProgressChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProgressChart"));
    m_first = QDate::currentDate().addDays(1 - ChartDays);
}

QColor TProgressChart::MetColour()
{
    return {70, 130, 220};
}

QColor TProgressChart::RecalledColour()
{
    return {60, 170, 80};
}

QColor TProgressChart::AccuracyColour()
{
    return {230, 120, 20};
}

void TProgressChart::SetDays(const std::vector<TDayProgress>& days, QDate today)
{
    m_days = {};
    m_first = today.addDays(1 - ChartDays);
    for (const TDayProgress& day : days) {
        const QDate date = QDate::fromString(QString::fromStdString(day.Day), Qt::ISODate);
        const qint64 index = m_first.daysTo(date);
        if (date.isValid() && index >= 0 && index < ChartDays) {
            m_days[std::size_t(index)] = day;
        }
    }
    update();
}

void TProgressChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    const int top = ScaleTop(m_days);
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const QString scaleTop = QString::number(top);
    const QString percent = QStringLiteral("100%");
    const int left = std::max(AxisLeft, metrics.horizontalAdvance(scaleTop) + 2 * LabelGap);
    const int right = std::max(AxisRight, metrics.horizontalAdvance(percent) + LabelGap);
    const int above = std::max(AxisTop, line / 2 - 1);
    const int below = std::max(AxisBottom, line + LabelGap);
    const QRectF plot(left, above, width() - left - right, height() - above - below);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawRect(plot);
    const auto label = [&](const QRectF& box, int flags, const QString& text) {
        painter.drawText(box, flags, text);
    };
    const double half = line / 2.0;
    label(QRectF(0, plot.top() - half, left - LabelGap, line), Qt::AlignRight, scaleTop);
    label(QRectF(0, plot.bottom() - half, left - LabelGap, line), Qt::AlignRight,
          QStringLiteral("0"));
    label(QRectF(plot.right() + LabelGap, plot.top() - half, right, line), Qt::AlignLeft, percent);
    const double dateWidth = plot.width() / 2;
    label(QRectF(plot.left(), plot.bottom() + 2, dateWidth, line), Qt::AlignLeft,
          TranslationLocale().toString(m_first, QStringLiteral("d MMM")));
    label(QRectF(plot.right() - dateWidth, plot.bottom() + 2, dateWidth, line), Qt::AlignRight,
          tr("today"));

    const double slot = plot.width() / ChartDays;
    const auto y = [&](double share) { return plot.bottom() - share * plot.height(); };
    QPainterPath accuracy;
    for (int day = 0; day < ChartDays; ++day) {
        const TDayProgress& shown = m_days[std::size_t(day)];
        const double left = plot.left() + day * slot;
        const double bar = std::max(1.0, slot / 2 - 1);
        const double met = double(shown.KanaMet) / top;
        const double recalled = double(shown.KanaRecalled) / top;
        painter.fillRect(QRectF(left + 1, y(met), bar, plot.bottom() - y(met)), MetColour());
        painter.fillRect(QRectF(left + 1 + bar, y(recalled), bar, plot.bottom() - y(recalled)),
                         RecalledColour());
        if (shown.FirstTries > 0) {
            const QPointF point(left + slot / 2,
                                y(double(shown.FirstTriesRight) / double(shown.FirstTries)));
            // Days without a first try are left out: the line joins the days that had one.
            if (accuracy.elementCount() == 0) {
                accuracy.moveTo(point);
            } else {
                accuracy.lineTo(point);
            }
            painter.setBrush(AccuracyColour());
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(point, 2.5, 2.5);
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(AccuracyColour(), 2));
    painter.drawPath(accuracy);
}
