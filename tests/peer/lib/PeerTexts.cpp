#include "PeerTexts.h"

#include <array>
#include <iterator>

namespace PeerTexts {
namespace {

// Columns: en, de, fr, it, es, pt, vi, zh-CN, zh-TW.
constexpr int kLanguages = 9;
using Row = std::array<const char*, kLanguages>;

constexpr Row kRows[] = {
    {"New user", "Neukunden", "Nouveaux", "Nuovi utenti", "Nuevos", "Novos", "Người mới", "新手", "新手"},
    {"Daily", "Täglich", "Quotidien", "Giornalieri", "Diarias", "Diárias", "Hằng ngày", "每日", "每日"},
    {"Trading", "Handel", "Trading", "Trading", "Operar", "Negociar", "Giao dịch", "交易", "交易"},
    {"Deposit", "Einzahlung", "Dépôt", "Deposito", "Depósito", "Depósito", "Nạp tiền", "入金", "入金"},
    {"Main", "Haupt", "Principales", "Principali", "Principales", "Principais", "Chính", "主线", "主線"},
    {"Complete your profile", "Profil vervollständigen", "Complétez votre profil", "Completa il profilo", "Completa tu perfil",
     "Complete o seu perfil", "Hoàn thiện hồ sơ", "完善个人资料", "完善個人資料"},
    {"Make your first deposit", "Erste Einzahlung tätigen", "Effectuez votre premier dépôt", "Effettua il primo deposito",
     "Haz tu primer depósito", "Faça o primeiro depósito", "Nạp tiền lần đầu", "完成首次入金", "完成首次入金"},
    {"Place your first trade", "Ersten Trade platzieren", "Passez votre premier ordre", "Apri la prima operazione",
     "Haz tu primera operación", "Faça a primeira negociação", "Đặt lệnh đầu tiên", "完成首笔交易", "完成首筆交易"},
    {"Set a stop loss on a trade", "Stop-Loss für einen Trade setzen", "Placez un stop-loss sur un ordre", "Imposta uno stop loss",
     "Fija un stop loss en una operación", "Defina um stop loss numa negociação", "Đặt cắt lỗ cho một lệnh", "为一笔交易设置止损",
     "為一筆交易設置止損"},
    {"Sign in 3 days in a row", "3 Tage in Folge anmelden", "Connectez-vous 3 jours de suite", "Accedi per 3 giorni di fila",
     "Inicia sesión 3 días seguidos", "Inicie sessão 3 dias seguidos", "Đăng nhập 3 ngày liên tiếp", "连续签到3天", "連續簽到3天"},
    {"Set a price alert", "Kursalarm einrichten", "Créez une alerte de prix", "Imposta un avviso di prezzo", "Crea una alerta de precio",
     "Crie um alerta de preço", "Đặt cảnh báo giá", "设置价格提醒", "設置價格提醒"},
    {"Read a market analysis", "Marktanalyse lesen", "Lisez une analyse de marché", "Leggi un'analisi di mercato",
     "Lee un análisis de mercado", "Leia uma análise de mercado", "Đọc một bài phân tích thị trường", "阅读一篇市场分析",
     "閱讀一篇市場分析"},
    {"Copy a trader's order", "Order eines Traders kopieren", "Copiez l'ordre d'un trader", "Copia l'ordine di un trader",
     "Copia la orden de un trader", "Copie a ordem de um trader", "Sao chép lệnh của một nhà giao dịch", "跟随一位交易员下单",
     "跟隨一位交易員下單"},
    {"Trade 5 lots", "5 Lots handeln", "Tradez 5 lots", "Negozia 5 lotti", "Opera 5 lotes", "Negoceie 5 lotes", "Giao dịch 5 lô",
     "交易5手", "交易5手"},
    {"Get started", "Erste Schritte", "Premiers pas", "Primi passi", "Primeros pasos", "Primeiros passos", "Bắt đầu", "新手入门", "新手入門"},
    {"Verify your e-mail", "E-Mail bestätigen", "Vérifiez votre e-mail", "Verifica l'e-mail", "Verifica tu correo", "Verifique o e-mail",
     "Xác minh email", "验证邮箱", "驗證郵箱"},
    {"Make a deposit", "Einzahlen", "Effectuez un dépôt", "Effettua un deposito", "Haz un depósito", "Faça um depósito", "Nạp tiền",
     "完成入金", "完成入金"},
    {"Place a trade", "Trade platzieren", "Passez un ordre", "Apri un'operazione", "Haz una operación", "Faça uma negociação", "Đặt một lệnh",
     "完成一笔交易", "完成一筆交易"},
    {"Signed in", "Angemeldet", "Présence validée", "Presenza registrata", "Registro hecho", "Presença registada", "Đã điểm danh",
     "签到成功", "簽到成功"},
    {"Come back tomorrow for <b>$1</b>", "Kommen Sie morgen für <b>$1</b> wieder", "Revenez demain pour <b>$1</b>",
     "Torna domani per <b>$1</b>", "Vuelve mañana por <b>$1</b>", "Volte amanhã para <b>$1</b>", "Quay lại ngày mai để nhận <b>$1</b>",
     "明天再来可得<b>$1</b>", "明天再來可得<b>$1</b>"},
    {"See today's offer", "Heutiges Angebot", "Offre du jour", "Offerta di oggi", "Oferta de hoy", "Oferta de hoje", "Ưu đãi hôm nay",
     "查看今日优惠", "查看今日優惠"},
    {"Deposit for a bonus", "Einzahlen und Bonus sichern", "Déposer pour un bonus", "Deposita per un bonus", "Deposita y gana un bono",
     "Deposite e ganhe um bónus", "Nạp tiền nhận thưởng", "入金领赠金", "入金領贈金"},
    {"Download the guide", "Leitfaden laden", "Télécharger le guide", "Scarica la guida", "Descargar la guía", "Transferir o guia",
     "Tải hướng dẫn", "下载交易指南", "下載交易指南"},
    {"Your %1 position %2 was closed at the take-profit price.", "Ihre %1-Position %2 wurde zum Take-Profit-Kurs geschlossen.",
     "Votre position %1 %2 a été clôturée au prix de take-profit.", "La tua posizione %1 %2 è stata chiusa al prezzo di take profit.",
     "Su posición %1 %2 se cerró al precio de take profit.", "A sua posição %1 %2 foi fechada ao preço de take profit.",
     "Vị thế %1 %2 của bạn đã được đóng tại giá chốt lời.", "您的%1持仓%2已按止盈价平仓。", "您的%1持倉%2已按止盈價平倉。"},
    {"Your %1 position %2 was closed at the stop-loss price.", "Ihre %1-Position %2 wurde zum Stop-Loss-Kurs geschlossen.",
     "Votre position %1 %2 a été clôturée au prix de stop-loss.", "La tua posizione %1 %2 è stata chiusa al prezzo di stop loss.",
     "Su posición %1 %2 se cerró al precio de stop loss.", "A sua posição %1 %2 foi fechada ao preço de stop loss.",
     "Vị thế %1 %2 của bạn đã được đóng tại giá cắt lỗ.", "您的%1持仓%2已按止损价平仓。", "您的%1持倉%2已按止損價平倉。"},
};
static_assert(std::size(kRows) == std::size_t(Text::ClosedAtStopLoss) + 1, "one row per text");

int column(const QString& language)
{
    if (language.startsWith(u"zh"))
        return language.contains(u"TW") || language.contains(u"Hant") || language.contains(u"HK") ? 8 : 7;
    static const char* const kPrefixes[] = {"en", "de", "fr", "it", "es", "pt", "vi"};
    for (int i = 0; i < int(std::size(kPrefixes)); ++i)
        if (language.startsWith(QLatin1String(kPrefixes[i]))) return i;
    return 0;
}

} // namespace

QString text(Text which, const QString& language)
{
    return QString::fromUtf8(kRows[std::size_t(which)][std::size_t(column(language))]);
}

} // namespace PeerTexts
