#include "PeerAccount.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace {
QString priceText(double v, int digits) { return QString::number(v, 'f', digits); }
// One pip is ten of the smallest price steps.
double pipOf(int digits) { return std::pow(10.0, -(digits - 1)); }
} // namespace

const QList<PeerAccount::Product>& PeerAccount::products()
{
    static const QList<Product> list{
        {"EURUSD", "Euro / US Dollar", 5, 1.08512, false},
        {"GBPUSD", "Pound / US Dollar", 5, 1.27140, false},
        {"USDJPY", "US Dollar / Yen", 3, 151.204, false},
        {"XAUUSD", "Gold", 2, 2331.45, false},
        {"USOIL", "US Crude Oil", 2, 78.31, true},
    };
    return list;
}

QJsonObject PeerAccount::productInfo(const Product& p)
{
    const QString code = QString::fromLatin1(p.code);
    const double spread = pipOf(p.digits) * 1.2;
    return QJsonObject{
        {QStringLiteral("code"), code},
        {QStringLiteral("name"), QString::fromLatin1(p.name)},
        {QStringLiteral("webName"), code},
        {QStringLiteral("typeName"), QStringLiteral("Forex")},
        {QStringLiteral("pointStep"), priceText(pipOf(p.digits) / 10, p.digits)},
        {QStringLiteral("calculatePoint"), 10},
        {QStringLiteral("minMovePoint"), 1},
        {QStringLiteral("lever"), QStringLiteral("100")},
        {QStringLiteral("sell"), priceText(p.price, p.digits)},
        {QStringLiteral("buy"), priceText(p.price + spread, p.digits)},
        {QStringLiteral("minNumbers"), QJsonArray{QStringLiteral("0.01"), QStringLiteral("0.1"), QStringLiteral("1")}},
        {QStringLiteral("visible"), 1},
    };
}

QJsonObject PeerAccount::productSymbol(const Product& p)
{
    const QString code = QString::fromLatin1(p.code);
    // Open around the clock, as the simulated market never closes.
    const qint64 dayStart = QDateTime::currentDateTimeUtc().date().startOfDay(QTimeZone::utc()).toMSecsSinceEpoch();
    return QJsonObject{
        {QStringLiteral("code"), code},
        {QStringLiteral("name"), QString::fromLatin1(p.name)},
        {QStringLiteral("webName"), code},
        {QStringLiteral("plSymbol"), code.endsWith(QStringLiteral("USD")) ? QString() : QStringLiteral("USD") + code.left(3)},
        {QStringLiteral("onePip"), QStringLiteral("10")},
        {QStringLiteral("startTime"), QStringLiteral("00:00")},
        {QStringLiteral("endTime"), QStringLiteral("24:00")},
        {QStringLiteral("times"), QJsonArray{QJsonObject{{QStringLiteral("startTime"), double(dayStart)},
                                                         {QStringLiteral("endTime"), double(dayStart + 86400000)}}}},
    };
}

QJsonObject PeerAccount::quotation(const Product& p)
{
    return QJsonObject{{QStringLiteral("code"), QString::fromLatin1(p.code)},
                       {QStringLiteral("excode"), QStringLiteral("QORVEX")},
                       {QStringLiteral("name"), QString::fromLatin1(p.name)},
                       {QStringLiteral("sell"), priceText(p.price, p.digits)},
                       {QStringLiteral("buy"), priceText(p.price + pipOf(p.digits), p.digits)},
                       {QStringLiteral("tradeFlag"), 1}};
}
