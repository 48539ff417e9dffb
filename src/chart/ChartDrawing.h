#pragma once
// Draws the balance chart with QPainter: the amounts' grid and labels, zero
// in a darker line, the months on the time axis, today as a dashed blue
// line, the cleared balance as a dashed line and the balance as a step line
// over it, each red where it is below zero. No antialiasing: every line
// stands on whole pixels, in its own colour.

#include <QColor>
#include <QDate>

#include "BalanceSeries.h"

class QPainter;
class QSize;

namespace penwick {

inline const QColor kBalanceColor = Qt::black;
inline const QColor kClearedColor{0, 0, 160};
inline const QColor kNegativeColor{208, 0, 0};
inline const QColor kTodayColor{0, 96, 255};
inline const QColor kZeroColor{96, 96, 96};
inline const QColor kGridColor{224, 224, 224};

void DrawBalanceChart(QPainter& painter, QSize area, const BalanceSeries& series, QDate today);

}  // namespace penwick
