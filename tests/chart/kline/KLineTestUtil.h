#pragma once
#include "chart/kline/LTStockMO.h"

#include <QString>
#include <QVariantList>

#include <cmath>
#include <random>

namespace KLineTest {

// The agreement asked of the engine: |a - b| <= 1e-9 * max(|a|, |b|, 100).
inline bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({std::fabs(a), std::fabs(b), 100.0});
}

inline QString fmt(double v) { return QString::number(v, 'g', 17); }

// A raw bar as the server sends it, prices as texts.
inline QVariantMap rawBar(qint64 u, qint64 e, const QString& o, const QString& h, const QString& l, const QString& c)
{
    return {{"u", u}, {"e", e}, {"o", o}, {"h", h}, {"l", l}, {"c", c}};
}

// A random-walk history of `count` one-minute bars with five-decimal prices.
inline QVariantList randomWalk(unsigned seed, int count, double start = 1.08543, double step = 0.0004)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> move(0, step);
    QVariantList list;
    double price = start;
    for (int i = 0; i < count; ++i) {
        const qint64 t = 1'700'000'000 + qint64(i) * 60;
        const double o = price;
        const double c = o + move(rng);
        const double h = std::max(o, c) + std::fabs(move(rng)) / 2;
        const double l = std::min(o, c) - std::fabs(move(rng)) / 2;
        price = c;
        auto q = [](double v) { return QString::number(v, 'f', 5); };
        list.append(rawBar(t, t + 60, q(o), q(h), q(l), q(c)));
    }
    return list;
}

} // namespace KLineTest
