/*
 * Looks up display texts in two constant tables whose rows hold one text in nine languages, in the
 * same column order. text() picks a row of the first table by enum value, while translated()
 * searches the second for a row whose English cell equals the string it was given. Both go through
 * column(), which turns the language tag of the request into a column index, and English in column
 * 0 is where unmatched tags end up. The tables are compile-time constants and nothing here is
 * modified at run time, so calls don't depend on each other and may come in any order.
 */
#include "PeerTexts.h"

#include <array>
#include <iterator>

namespace PeerTexts {
namespace {

// Columns: en, de, fr, it, es, pt, vi, zh-CN, zh-TW.
constexpr int kLanguages = 9;
using Row = std::array<const char*, kLanguages>;

// The row number is the numeric value of the Text enumerator, so rows must stand in the order of
// the enum: TabNewUser is 0 and reads "New user", TaskProfile is 5 and reads "Complete your
// profile". A new text needs its enumerator and its row at the same position. Each row needs all
// nine cells: a tenth fails to compile, but a missing one compiles and leaves a null pointer at
// the end, which fromUtf8 turns into a null string. The numbered placeholders let a translation
// move %1 and %2 around, but each must still appear in it. The "$1" of the sign-in row is literal
// text, not a placeholder.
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
// Catches a text added to the enum without a row, or the reverse: ClosedAtStopLoss has the value
// 24, so the table must have 25 rows. This works only while ClosedAtStopLoss is the last
// enumerator; one appended after it must be named here instead, or the check would no longer cover
// it. Only the number of rows is compared, so two swapped rows still compile and text() would then
// return the wrong sentence for both.
static_assert(std::size(kRows) == std::size_t(Text::ClosedAtStopLoss) + 1, "one row per text");

// Texts served as they stand in English, with their translations (same columns).
constexpr Row kPhrases[] = {
    {"Forex", "Devisen", "Forex", "Forex", "Divisas", "Forex", "Ngoại hối", "外汇", "外匯"},
    {"Metals", "Metalle", "Métaux", "Metalli", "Metales", "Metais", "Kim loại", "贵金属", "貴金屬"},
    {"Energy", "Energie", "Énergie", "Energia", "Energía", "Energia", "Năng lượng", "能源", "能源"},
    {"Indices", "Indizes", "Indices", "Indici", "Índices", "Índices", "Chỉ số", "指数", "指數"},
    {"Crypto", "Krypto", "Crypto", "Cripto", "Cripto", "Cripto", "Tiền mã hóa", "加密货币", "加密貨幣"},
    {"Stocks", "Aktien", "Actions", "Azioni", "Acciones", "Ações", "Cổ phiếu", "股票", "股票"},
    {"Bonds", "Anleihen", "Obligations", "Obbligazioni", "Bonos", "Obrigações", "Trái phiếu", "债券", "債券"},
    {"Fast rise", "Schneller Anstieg", "Hausse rapide", "Rialzo rapido", "Subida rápida", "Subida rápida", "Tăng nhanh", "快速拉升",
     "快速拉升"},
    {"Fast fall", "Schneller Rückgang", "Baisse rapide", "Calo rapido", "Caída rápida", "Queda rápida", "Giảm nhanh", "快速下跌",
     "快速下跌"},
    {"Daily rewards", "Tägliche Prämien", "Récompenses du jour", "Premi giornalieri", "Recompensas diarias", "Recompensas diárias",
     "Phần thưởng hằng ngày", "每日奖励", "每日獎勵"},
    {"Trading tasks", "Handelsaufgaben", "Missions de trading", "Missioni di trading", "Tareas de trading", "Tarefas de negociação",
     "Nhiệm vụ giao dịch", "交易任务", "交易任務"},
    {"Invite friends", "Freunde einladen", "Inviter des amis", "Invita amici", "Invitar amigos", "Convidar amigos", "Mời bạn bè",
     "邀请好友", "邀請好友"},
    {"Trade to release your pending cash step by step.",
     "Handeln Sie, um Ihr ausstehendes Guthaben Schritt für Schritt freizugeben.",
     "Tradez pour débloquer pas à pas votre cash en attente.", "Fai trading per sbloccare passo dopo passo il tuo contante in attesa.",
     "Opera para liberar paso a paso tu efectivo pendiente.", "Negoceie para libertar passo a passo o seu dinheiro pendente.",
     "Giao dịch để giải phóng dần tiền mặt đang chờ của bạn.", "通过交易逐步释放您的待领现金。", "透過交易逐步釋放您的待領現金。"},
    {"Trade %1", "%1 handeln", "Tradez %1", "Negozia %1", "Opera %1", "Negoceie %1", "Giao dịch %1", "交易%1", "交易%1"},
    {"Released by trading", "Durch Handel freigegeben", "Débloqué par le trading", "Sbloccato dal trading", "Liberado al operar",
     "Libertado por negociação", "Được giải phóng nhờ giao dịch", "交易释放", "交易釋放"},
    {"Claimed into the account", "Auf das Konto übertragen", "Versé sur le compte", "Accreditato sul conto", "Abonado en la cuenta",
     "Creditado na conta", "Đã nhận vào tài khoản", "已领取到账户", "已領取到帳戶"},
    {"Expired unreleased", "Verfallen, nicht freigegeben", "Expiré sans déblocage", "Scaduto senza sblocco", "Caducado sin liberar",
     "Expirado sem libertação", "Hết hạn chưa giải phóng", "未释放已过期", "未釋放已過期"},
    {"Trading voucher %1", "Handelsgutschein %1", "Bon de trading %1", "Buono di trading %1", "Bono de trading %1",
     "Vale de negociação %1", "Phiếu giao dịch %1", "交易券%1", "交易券%1"},
    {"Welcome voucher", "Willkommensgutschein", "Bon de bienvenue", "Buono di benvenuto", "Bono de bienvenida", "Vale de boas-vindas",
     "Phiếu chào mừng", "欢迎券", "歡迎券"},
    {"First trade voucher", "Gutschein für den ersten Trade", "Bon du premier ordre", "Buono prima operazione",
     "Bono de primera operación", "Vale da primeira negociação", "Phiếu lệnh đầu tiên", "首笔交易券", "首筆交易券"},
    {"Any product", "Jedes Produkt", "Tout produit", "Qualsiasi prodotto", "Cualquier producto", "Qualquer produto", "Mọi sản phẩm",
     "任意产品", "任意產品"},
    {"Gold and euro", "Gold und Euro", "Or et euro", "Oro ed euro", "Oro y euro", "Ouro e euro", "Vàng và euro", "黄金和欧元",
     "黃金和歐元"},
    {"Aussie next week", "Aussie ab nächster Woche", "Aussie la semaine prochaine", "Aussie dalla prossima settimana",
     "Aussie la próxima semana", "Aussie na próxima semana", "AUD tuần sau", "下周澳元券", "下週澳元券"},
    {"Trading credit", "Handelsguthaben", "Crédit de trading", "Credito di trading", "Crédito de trading", "Crédito de negociação",
     "Tín dụng giao dịch", "交易赠金", "交易贈金"},
    {"Usable from next week", "Ab nächster Woche nutzbar", "Utilisable dès la semaine prochaine",
     "Utilizzabile dalla prossima settimana", "Utilizable desde la próxima semana", "Utilizável a partir da próxima semana",
     "Dùng được từ tuần sau", "下周起可用", "下週起可用"},
    {"Deposit bonus", "Einzahlungsbonus", "Bonus de dépôt", "Bonus di deposito", "Bono de depósito", "Bónus de depósito",
     "Thưởng nạp tiền", "入金奖励", "入金獎勵"},
    {"Invite a friend and earn more credit", "Laden Sie einen Freund ein und erhalten Sie mehr Guthaben",
     "Invitez un ami et gagnez plus de crédit", "Invita un amico e guadagna più credito", "Invita a un amigo y gana más crédito",
     "Convide um amigo e ganhe mais crédito", "Mời bạn bè để nhận thêm tín dụng", "邀请好友赚取更多赠金", "邀請好友賺取更多贈金"},
    {"Sign in every day for a bigger reward", "Melden Sie sich täglich an für eine größere Prämie",
     "Connectez-vous chaque jour pour une plus grande récompense", "Accedi ogni giorno per un premio maggiore",
     "Inicia sesión cada día para una recompensa mayor", "Inicie sessão todos os dias para uma recompensa maior",
     "Điểm danh mỗi ngày để nhận thưởng lớn hơn", "每日签到，奖励更丰厚", "每日簽到，獎勵更豐厚"},
    {"Tomorrow: <b>$%1</b> credit", "Morgen: <b>$%1</b> Guthaben", "Demain : <b>$%1</b> de crédit", "Domani: <b>$%1</b> di credito",
     "Mañana: <b>$%1</b> de crédito", "Amanhã: <b>$%1</b> de crédito", "Ngày mai: <b>$%1</b> tín dụng", "明日：<b>$%1</b>赠金",
     "明日：<b>$%1</b>贈金"},
    {"<b>$%1</b> credit", "<b>$%1</b> Guthaben", "<b>$%1</b> de crédit", "<b>$%1</b> di credito", "<b>$%1</b> de crédito",
     "<b>$%1</b> de crédito", "<b>$%1</b> tín dụng", "<b>$%1</b>赠金", "<b>$%1</b>贈金"},
    {"Your %1 position %2 of %3 lots was opened at %4.", "Ihre %1-Position %2 über %3 Lots wurde zu %4 eröffnet.",
     "Votre position %1 %2 de %3 lots a été ouverte à %4.", "La tua posizione %1 %2 di %3 lotti è stata aperta a %4.",
     "Su posición %1 %2 de %3 lotes se abrió a %4.", "A sua posição %1 %2 de %3 lotes foi aberta a %4.",
     "Vị thế %1 %2 (%3 lô) của bạn đã được mở tại giá %4.", "您的%1持仓%2（%3手）已按%4开仓。", "您的%1持倉%2（%3手）已按%4開倉。"},
    {"Your %1 position %2 was closed at %3.", "Ihre %1-Position %2 wurde zu %3 geschlossen.",
     "Votre position %1 %2 a été clôturée à %3.", "La tua posizione %1 %2 è stata chiusa a %3.", "Su posición %1 %2 se cerró a %3.",
     "A sua posição %1 %2 foi fechada a %3.", "Vị thế %1 %2 của bạn đã được đóng tại giá %3.", "您的%1持仓%2已按%3平仓。",
     "您的%1持倉%2已按%3平倉。"},
    {"EURUSD rose above 1.0900.", "EURUSD ist über 1.0900 gestiegen.", "L'EURUSD est passé au-dessus de 1.0900.",
     "EURUSD è salito sopra 1.0900.", "El EURUSD subió por encima de 1.0900.", "O EURUSD subiu acima de 1.0900.",
     "EURUSD đã tăng vượt 1.0900.", "EURUSD升破1.0900。", "EURUSD升破1.0900。"},
    {"Market message %1: XAUUSD moved 1.2%.", "Marktmeldung %1: XAUUSD bewegte sich um 1.2%.",
     "Message de marché %1 : XAUUSD a varié de 1.2%.", "Messaggio di mercato %1: XAUUSD si è mosso dell'1.2%.",
     "Mensaje de mercado %1: XAUUSD se movió un 1.2%.", "Mensagem de mercado %1: XAUUSD moveu-se 1.2%.",
     "Tin thị trường %1: XAUUSD biến động 1.2%.", "市场消息%1：XAUUSD波动1.2%。", "市場消息%1：XAUUSD波動1.2%。"},
    {"Trading hours change over the holidays for metals, energy and indices",
     "Geänderte Handelszeiten über die Feiertage für Metalle, Energie und Indizes",
     "Horaires de trading modifiés pendant les fêtes pour les métaux, l'énergie et les indices",
     "Orari di trading modificati durante le festività per metalli, energia e indici",
     "Cambio de horario de trading en festivos para metales, energía e índices",
     "Horário de negociação alterado nos feriados para metais, energia e índices",
     "Thay đổi giờ giao dịch kim loại, năng lượng và chỉ số dịp lễ", "节假日期间贵金属、能源和指数交易时间调整",
     "節假日期間貴金屬、能源和指數交易時間調整"},
    {"Notice %1", "Mitteilung %1", "Avis %1", "Avviso %1", "Aviso %1", "Aviso %1", "Thông báo %1", "公告%1", "公告%1"},
    {"Mail %1: your monthly statement", "Post %1: Ihr Monatsauszug", "Courrier %1 : votre relevé mensuel",
     "Posta %1: il tuo estratto mensile", "Correo %1: su extracto mensual", "Correio %1: o seu extrato mensal",
     "Thư %1: sao kê hằng tháng của bạn", "邮件%1：您的月结单", "郵件%1：您的月結單"},
    // Titles of the editor's picks.
    {"Pick %1: %2 looks strong", "Tipp %1: %2 wirkt stark", "Choix %1 : %2 semble fort", "Scelta %1: %2 appare forte",
     "Selección %1: %2 se ve fuerte", "Escolha %1: %2 parece forte", "Lựa chọn %1: %2 có vẻ mạnh", "精选%1：%2走势强劲",
     "精選%1：%2走勢強勁"},
    {"Pick %1: %2 looks weak", "Tipp %1: %2 wirkt schwach", "Choix %1 : %2 semble faible", "Scelta %1: %2 appare debole",
     "Selección %1: %2 se ve débil", "Escolha %1: %2 parece fraco", "Lựa chọn %1: %2 có vẻ yếu", "精选%1：%2走势疲弱",
     "精選%1：%2走勢疲弱"},
    {"Pick %1: a longer view on where %2 may go over the next weeks, with the levels that matter most and what would change the picture",
     "Tipp %1: ein längerer Blick darauf, wohin %2 in den nächsten Wochen gehen kann, mit den wichtigsten Marken und dem, was das Bild ändern würde",
     "Choix %1 : une vue plus longue sur la direction de %2 dans les semaines à venir, avec les niveaux qui comptent le plus et ce qui changerait la donne",
     "Scelta %1: uno sguardo più lungo su dove può andare %2 nelle prossime settimane, con i livelli che contano di più e cosa cambierebbe il quadro",
     "Selección %1: una visión más amplia de hacia dónde puede ir %2 en las próximas semanas, con los niveles clave y lo que cambiaría el panorama",
     "Escolha %1: uma visão mais longa de para onde %2 pode ir nas próximas semanas, com os níveis que mais importam e o que mudaria o quadro",
     "Lựa chọn %1: góc nhìn dài hơn về hướng đi của %2 trong vài tuần tới, với các mức quan trọng nhất và điều có thể thay đổi cục diện",
     "精选%1：%2未来数周可能的走向，以及最关键的价位和可能改变格局的因素",
     "精選%1：%2未來數週可能的走向，以及最關鍵的價位和可能改變格局的因素"},
    // Titles of the expert analyses.
    {"Analysis %1: %2 outlook", "Analyse %1: Ausblick für %2", "Analyse %1 : perspectives de %2", "Analisi %1: prospettive di %2",
     "Análisis %1: perspectivas de %2", "Análise %1: perspetivas de %2", "Phân tích %1: triển vọng %2", "分析%1：%2展望",
     "分析%1：%2展望"},
    {"Analysis %1: %2 after the central bank, with the support and resistance levels to watch this week",
     "Analyse %1: %2 nach der Zentralbank, mit den Unterstützungen und Widerständen dieser Woche",
     "Analyse %1 : %2 après la banque centrale, avec les supports et résistances à surveiller cette semaine",
     "Analisi %1: %2 dopo la banca centrale, con i supporti e le resistenze da seguire questa settimana",
     "Análisis %1: %2 tras el banco central, con los soportes y resistencias a vigilar esta semana",
     "Análise %1: %2 após o banco central, com os suportes e resistências a seguir esta semana",
     "Phân tích %1: %2 sau quyết định của ngân hàng trung ương, cùng các mức hỗ trợ và kháng cự cần theo dõi tuần này",
     "分析%1：央行之后的%2，本周需关注的支撑位和阻力位", "分析%1：央行之後的%2，本週需關注的支撐位和阻力位"},
    // Trade modes and the states of an order.
    {"Standard", "Standard", "Standard", "Standard", "Estándar", "Padrão", "Tiêu chuẩn", "标准", "標準"},
    {"Pending", "Ausstehend", "En attente", "In attesa", "Pendiente", "Pendente", "Đang chờ", "挂单中", "掛單中"},
    {"Filled", "Ausgeführt", "Exécuté", "Eseguito", "Ejecutado", "Executado", "Đã khớp", "已成交", "已成交"},
    {"Failed", "Fehlgeschlagen", "Échoué", "Non riuscito", "Fallido", "Falhado", "Thất bại", "失败", "失敗"},
    {"Cancelled", "Storniert", "Annulé", "Annullato", "Cancelado", "Cancelado", "Đã hủy", "已撤销", "已撤銷"},
    {"Expired", "Abgelaufen", "Expiré", "Scaduto", "Caducado", "Expirado", "Đã hết hạn", "已过期", "已過期"},
    {"Deleted", "Gelöscht", "Supprimé", "Eliminato", "Eliminado", "Eliminado", "Đã xóa", "已删除", "已刪除"},
    {"Pending order cancelled", "Pending Order storniert", "Ordre en attente annulé", "Ordine pendente annullato",
     "Orden pendiente cancelada", "Ordem pendente cancelada", "Đã hủy lệnh chờ", "挂单已撤销", "掛單已撤銷"},
    // The notices of the bottom bar.
    {"Holiday hours", "Feiertagszeiten", "Horaires des fêtes", "Orari festivi", "Horario festivo", "Horário de feriado",
     "Giờ giao dịch ngày lễ", "节假日交易时间", "節假日交易時間"},
    {"Markets close early on Friday", "Die Märkte schließen am Freitag früher", "Les marchés ferment plus tôt vendredi",
     "I mercati chiudono prima venerdì", "Los mercados cierran antes el viernes", "Os mercados fecham mais cedo na sexta-feira",
     "Thị trường đóng cửa sớm vào thứ Sáu", "周五市场提前收市", "週五市場提前收市"},
    {"New products", "Neue Produkte", "Nouveaux produits", "Nuovi prodotti", "Nuevos productos", "Novos produtos", "Sản phẩm mới",
     "新产品", "新產品"},
    {"Three new indices are listed", "Drei neue Indizes sind gelistet", "Trois nouveaux indices sont cotés",
     "Tre nuovi indici sono quotati", "Tres nuevos índices cotizan", "Três novos índices estão listados",
     "Ba chỉ số mới đã được niêm yết", "新上线三个指数", "新上線三個指數"},
    {"Maintenance", "Wartung", "Maintenance", "Manutenzione", "Mantenimiento", "Manutenção", "Bảo trì", "系统维护", "系統維護"},
    {"Sunday 02:00 to 03:00", "Sonntag 02:00 bis 03:00", "Dimanche de 02:00 à 03:00", "Domenica dalle 02:00 alle 03:00",
     "Domingo de 02:00 a 03:00", "Domingo das 02:00 às 03:00", "Chủ nhật 02:00 đến 03:00", "周日02:00至03:00", "週日02:00至03:00"},
    // Activities: the quick buttons, the activity tabs and the strategy banners.
    {"Daily sign-in", "Tägliche Anmeldung", "Connexion du jour", "Accesso giornaliero", "Registro diario", "Presença diária",
     "Điểm danh hằng ngày", "每日签到", "每日簽到"},
    {"Task centre", "Aufgaben", "Missions", "Missioni", "Tareas", "Tarefas", "Nhiệm vụ", "任务中心", "任務中心"},
    {"Collect cards", "Karten sammeln", "Collecter des cartes", "Raccogli carte", "Colecciona cartas", "Colecionar cartas",
     "Sưu tập thẻ", "集卡", "集卡"},
    {"Dream plan", "Traumplan", "Plan de rêve", "Piano dei sogni", "Plan soñado", "Plano de sonho", "Kế hoạch ước mơ", "梦想计划",
     "夢想計劃"},
    {"Fee rules", "Gebührenregeln", "Règles des frais", "Regole commissioni", "Reglas de comisiones", "Regras de taxas",
     "Quy định phí", "费用规则", "費用規則"},
    {"Weekly contest", "Wochenwettbewerb", "Concours hebdo", "Gara settimanale", "Concurso semanal", "Concurso semanal",
     "Cuộc thi tuần", "每周大赛", "每週大賽"},
    // Tab titles under the left bar's icons: short words.
    {"Contest", "Turnier", "Concours", "Gara", "Concurso", "Concurso", "Cuộc thi", "大赛", "大賽"},
    {"Ranking", "Ranking", "Classement", "Classifica", "Ranking", "Ranking", "Xếp hạng", "排行榜", "排行榜"},
    {"Trading contest", "Handelswettbewerb", "Concours de trading", "Gara di trading", "Concurso de trading",
     "Concurso de negociação", "Cuộc thi giao dịch", "交易大赛", "交易大賽"},
    {"Daily gift", "Tagesgeschenk", "Cadeau du jour", "Regalo del giorno", "Regalo diario", "Presente diário", "Quà hằng ngày",
     "每日礼物", "每日禮物"},
    // The new-user packages of the right column and the prize of the login pop-up.
    {"$50 trading credit for 7 days", "$50 Handelsguthaben für 7 Tage", "$50 de crédit de trading pendant 7 jours",
     "$50 di credito di trading per 7 giorni", "$50 de crédito de trading durante 7 días", "$50 de crédito de negociação durante 7 dias",
     "$50 tín dụng giao dịch trong 7 ngày", "7天$50交易赠金", "7天$50交易贈金"},
    {"Deposit $100, get $100 more", "$100 einzahlen, $100 dazu erhalten", "Déposez $100, recevez $100 de plus",
     "Deposita $100, ricevi altri $100", "Deposita $100 y recibe $100 más", "Deposite $100 e receba mais $100",
     "Nạp $100, nhận thêm $100", "入金$100，再得$100", "入金$100，再得$100"},
    {"A week without fees", "Eine Woche ohne Gebühren", "Une semaine sans frais", "Una settimana senza commissioni",
     "Una semana sin comisiones", "Uma semana sem taxas", "Một tuần miễn phí giao dịch", "一周免手续费", "一週免手續費"},
    {"Weekly gold draw", "Wöchentliche Goldverlosung", "Tirage d'or hebdomadaire", "Estrazione d'oro settimanale",
     "Sorteo semanal de oro", "Sorteio semanal de ouro", "Quay thưởng vàng hằng tuần", "每周黄金抽奖", "每週黃金抽獎"},
    {"System message %1", "Systemmeldung %1", "Message système %1", "Messaggio di sistema %1", "Mensaje del sistema %1",
     "Mensagem do sistema %1", "Tin hệ thống %1", "系统消息%1", "系統消息%1"},
};

// Maps a language tag to a cell index that is valid in every complete row of either table, from 0
// to 8. Chinese is decided first because it has two columns and its script or region matters; for
// the other languages the first two letters are enough, so "de", "de-DE" and "de_AT" all give 1.
// Comparisons are case-sensitive: "DE" matches no prefix and gives 0. The result is never negative
// or out of range, which is why the callers index with it without a check.
int column(const QString& language)
{
    // The || tests are grouped before the ?:, so any one of the three marks selects 8, Traditional
    // Chinese, and every other tag starting with "zh" gets 7, Simplified. "zh-TW", "zh-Hant" and
    // "zh-HK" give 8; "zh-CN", "zh-Hans" and plain "zh" give 7. The marks are looked for anywhere
    // in the tag, so "zh-Hant-TW" and "zh_TW" work too, but in this exact case only: "zh-tw" gives
    // 7. The two numbers are written out by hand and must follow if the Chinese columns move.
    if (language.startsWith(u"zh"))
        return language.contains(u"TW") || language.contains(u"Hant") || language.contains(u"HK") ? 8 : 7;
    // The position of a prefix is its column, so this list must keep the order of the first seven
    // columns: "fr" is at 2 and "vi" at 6. Chinese is left out because it has already returned
    // above. Adding a language before the Chinese columns means a new prefix here, a larger
    // kLanguages, a new cell at the same place in every row of both tables, and higher numbers in
    // the Chinese branch. The loop bound follows the list by itself.
    static const char* const kPrefixes[] = {"en", "de", "fr", "it", "es", "pt", "vi"};
    for (int i = 0; i < int(std::size(kPrefixes)); ++i)
        if (language.startsWith(QLatin1String(kPrefixes[i]))) return i;
    // Reached by an empty or null tag and by languages without a column, such as "ja-JP". They get
    // the same index as "en", so callers can't tell an unknown language from English and need no
    // error path.
    return 0;
}

} // namespace

// Direct lookup with no search: the enumerator gives the row and the tag gives the cell.
// text(Text::TabDaily, "de-DE") reads row 1, column 1 and returns "Täglich"; with "ja-JP" it reads
// column 0 and returns "Daily". Placeholders come back unfilled, so for ClosedAtTakeProfit the
// caller still has to put in the values for %1 and %2.
QString text(Text which, const QString& language)
{
    // Text is a scoped enum and doesn't convert to an index by itself, hence the cast. The row
    // isn't range-checked, so the argument must be one of the declared enumerators; a number cast
    // to Text from elsewhere could read past the table. The cells are UTF-8 bytes and have to be
    // decoded as such: read as Latin-1, "Täglich" would come out with two wrong characters in
    // place of the "ä". This also requires the compiler to store narrow string literals as UTF-8.
    return QString::fromUtf8(kRows[std::size_t(which)][std::size_t(column(language))]);
}

// The English text is its own key, so a caller needs no enumerator, but it must pass the text
// exactly as it stands in kPhrases, with the same case, punctuation and unfilled placeholders.
// Translate first and fill in afterwards: "Notice %1" with "de-DE" gives "Mitteilung %1", which
// can then become "Mitteilung 7", whereas "Notice 7" matches no row and stays English. In
// "<b>$%1</b> credit" the dollar sign is literal and only %1 is replaced. The rows of kRows are
// not searched, so "Daily" comes back unchanged here although text() has a translation for it.
QString translated(const QString& english, const QString& language)
{
    // Worked out once before the search, since it depends only on the tag and is the same for
    // every row.
    const int c = column(language);
    // Column 0 is the key itself, so a search could only find the same text again. This exit also
    // serves languages that column() doesn't know, which therefore get the caller's string back
    // whether or not it is in the table.
    if (c == 0) return english;
    // A linear scan that compares the whole string and stops at the first match, so a second row
    // with the same English text would never be used. The key is compared as Latin-1, while the
    // translation is decoded as UTF-8. The English cells must therefore stay plain ASCII: a curly
    // quote or a long dash in one would be read as several characters, the row would never match,
    // and its text would silently stay English. The translated cells may hold any character.
    for (const Row& row : kPhrases)
        if (english == QLatin1String(row[0])) return QString::fromUtf8(row[std::size_t(c)]);
    // No row matched, which is a normal result and not an error: texts without a translation,
    // already filled templates and empty strings all pass through unchanged. As a consequence,
    // changing an English text where it is served without changing its key in kPhrases raises no
    // error; the text simply appears in English for every language.
    return english;
}

} // namespace PeerTexts
