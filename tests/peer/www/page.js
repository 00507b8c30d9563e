// Picks the day or night look: the page address's last "theme" ("1" is night; the query's, then the
// hash's), else the one kept in local storage by the client, else day.
(function () {
  var theme = null;
  // Single-page routes carry their parameters after the hash ("index.html#/deposit?theme=1").
  var hash = location.hash.indexOf('?') >= 0 ? location.hash.slice(location.hash.indexOf('?') + 1) : '';
  var fromAddress = new URLSearchParams(location.search).getAll('theme').concat(new URLSearchParams(hash).getAll('theme'));
  if (fromAddress.length) theme = fromAddress[fromAddress.length - 1];
  if (theme === null) {
    try {
      var kept = localStorage.getItem('VantroAPP_userinfo');
      if (kept) theme = new URLSearchParams(kept).get('theme');
    } catch (e) { /* no storage for this page */ }
  }
  document.documentElement.className = theme === '1' ? 'night' : 'day';
})();

// Shows the page's texts in the client's language: the address's last "language" ("de-DE",
// "zh-TW", ...; the query's, then the hash's), English when none or one without these texts.
(function () {
  // Columns: de, fr, it, es, pt, vi, zh-CN, zh-TW.
  var TEXTS = {
    'Deposit': ['Einzahlung', 'Dépôt', 'Deposito', 'Depósito', 'Depósito', 'Nạp tiền', '入金', '入金'],
    'Deposit records': ['Einzahlungsverlauf', 'Historique des dépôts', 'Storico depositi', 'Historial de depósitos', 'Histórico de depósitos', 'Lịch sử nạp tiền', '入金记录', '入金記錄'],
    'Source:': ['Quelle:', 'Source :', 'Origine:', 'Origen:', 'Origem:', 'Nguồn:', '来源：', '來源：'],
    'Account': ['Konto', 'Compte', 'Conto', 'Cuenta', 'Conta', 'Tài khoản', '账户', '帳戶'],
    'Live · USD': ['Echtgeld · USD', 'Réel · USD', 'Reale · USD', 'Real · USD', 'Real · USD', 'Thực · USD', '真实 · USD', '真實 · USD'],
    'Minimum deposit': ['Mindesteinzahlung', 'Dépôt minimum', 'Deposito minimo', 'Depósito mínimo', 'Depósito mínimo', 'Nạp tối thiểu', '最低入金', '最低入金'],
    'Arrives': ['Gutschrift', 'Crédité', 'Accredito', 'Abono', 'Chegada', 'Thời gian nhận', '到账', '到帳'],
    'Within 5 minutes': ['Innerhalb von 5 Minuten', 'Sous 5 minutes', 'Entro 5 minuti', 'En 5 minutos', 'Em 5 minutos', 'Trong vòng 5 phút', '5分钟内', '5分鐘內'],
    'Amount': ['Betrag', 'Montant', 'Importo', 'Importe', 'Montante', 'Số tiền', '金额', '金額'],
    'Other amount (USD)': ['Anderer Betrag (USD)', 'Autre montant (USD)', 'Altro importo (USD)', 'Otro importe (USD)', 'Outro montante (USD)', 'Số tiền khác (USD)', '其他金额（USD）', '其他金額（USD）'],
    'Deposit $100 or more and get $20 trading credit.': ['Zahlen Sie $100 oder mehr ein und erhalten Sie $20 Handelsguthaben.', 'Déposez $100 ou plus et recevez $20 de crédit de trading.', 'Deposita $100 o più e ricevi $20 di credito di trading.', 'Deposita $100 o más y recibe $20 de crédito de trading.', 'Deposite $100 ou mais e receba $20 de crédito de negociação.', 'Nạp từ $100 để nhận $20 tín dụng giao dịch.', '入金$100或以上，获得$20交易赠金。', '入金$100或以上，獲得$20交易贈金。'],
    'This offer has ended.': ['Dieses Angebot ist beendet.', 'Cette offre est terminée.', 'Questa offerta è terminata.', 'Esta oferta ha finalizado.', 'Esta oferta terminou.', 'Ưu đãi này đã kết thúc.', '此优惠已结束。', '此優惠已結束。'],
    'Payment method': ['Zahlungsmethode', 'Moyen de paiement', 'Metodo di pagamento', 'Método de pago', 'Método de pagamento', 'Phương thức thanh toán', '支付方式', '支付方式'],
    'Bank card (Visa, Mastercard)': ['Bankkarte (Visa, Mastercard)', 'Carte bancaire (Visa, Mastercard)', 'Carta bancaria (Visa, Mastercard)', 'Tarjeta bancaria (Visa, Mastercard)', 'Cartão bancário (Visa, Mastercard)', 'Thẻ ngân hàng (Visa, Mastercard)', '银行卡（Visa、Mastercard）', '銀行卡（Visa、Mastercard）'],
    'No fee': ['Gebührenfrei', 'Sans frais', 'Senza commissioni', 'Sin comisión', 'Sem taxa', 'Miễn phí', '免手续费', '免手續費'],
    'Bank card': ['Bankkarte', 'Carte bancaire', 'Carta bancaria', 'Tarjeta bancaria', 'Cartão bancário', 'Thẻ ngân hàng', '银行卡', '銀行卡'],
    'Completed': ['Abgeschlossen', 'Effectué', 'Completato', 'Completado', 'Concluído', 'Hoàn tất', '已完成', '已完成'],
    'E-wallet': ['E-Wallet', 'Portefeuille électronique', 'Portafoglio elettronico', 'Monedero electrónico', 'Carteira eletrónica', 'Ví điện tử', '电子钱包', '電子錢包'],
    'Bank transfer': ['Banküberweisung', 'Virement bancaire', 'Bonifico bancario', 'Transferencia bancaria', 'Transferência bancária', 'Chuyển khoản ngân hàng', '银行转账', '銀行轉帳'],
    '1 to 3 working days': ['1 bis 3 Werktage', '1 à 3 jours ouvrés', 'Da 1 a 3 giorni lavorativi', 'De 1 a 3 días hábiles', '1 a 3 dias úteis', '1 đến 3 ngày làm việc', '1至3个工作日', '1至3個工作日'],
    'Deposit %1': ['%1 einzahlen', 'Déposer %1', 'Deposita %1', 'Depositar %1', 'Depositar %1', 'Nạp %1', '入金%1', '入金%1'],
    'Deposits are held in segregated client accounts. Trading CFDs carries a high risk of losing money.': ['Einzahlungen werden auf getrennten Kundenkonten verwahrt. Der Handel mit CFDs birgt ein hohes Verlustrisiko.', 'Les dépôts sont conservés sur des comptes clients séparés. Le trading de CFD comporte un risque élevé de perte.', 'I depositi sono custoditi su conti separati dei clienti. Il trading di CFD comporta un alto rischio di perdita.', 'Los depósitos se guardan en cuentas de clientes segregadas. Operar con CFD conlleva un alto riesgo de pérdida.', 'Os depósitos são mantidos em contas de clientes segregadas. Negociar CFD acarreta um risco elevado de perda.', 'Tiền nạp được giữ trong tài khoản khách hàng tách biệt. Giao dịch CFD có rủi ro thua lỗ cao.', '入金存放于独立的客户账户。差价合约交易具有较高的亏损风险。', '入金存放於獨立的客戶帳戶。差價合約交易具有較高的虧損風險。'],
    'Withdraw': ['Auszahlen', 'Retirer', 'Preleva', 'Retirar', 'Levantar', 'Rút tiền', '出金', '出金'],
    'Withdrawable': ['Auszahlbar', 'Retirable', 'Prelevabile', 'Retirable', 'Disponível para levantar', 'Có thể rút', '可出金', '可出金'],
    'Method': ['Methode', 'Moyen', 'Metodo', 'Método', 'Método', 'Phương thức', '方式', '方式'],
    'Amount (USD)': ['Betrag (USD)', 'Montant (USD)', 'Importo (USD)', 'Importe (USD)', 'Montante (USD)', 'Số tiền (USD)', '金额（USD）', '金額（USD）'],
    'Withdrawals reach your account within one to three working days.': ['Auszahlungen erreichen Ihr Konto innerhalb von ein bis drei Werktagen.', 'Les retraits arrivent sur votre compte sous un à trois jours ouvrés.', 'I prelievi arrivano sul tuo conto entro uno-tre giorni lavorativi.', 'Los retiros llegan a tu cuenta en uno a tres días hábiles.', 'Os levantamentos chegam à sua conta em um a três dias úteis.', 'Tiền rút về tài khoản của bạn trong một đến ba ngày làm việc.', '出金将在一至三个工作日内到账。', '出金將在一至三個工作日內到帳。'],
    'Daily rewards': ['Tägliche Prämien', 'Récompenses du jour', 'Premi giornalieri', 'Recompensas diarias', 'Recompensas diárias', 'Phần thưởng hằng ngày', '每日奖励', '每日獎勵'],
    'Sign-in streak': ['Anmeldeserie', 'Série de connexions', 'Serie di accessi', 'Racha de registros', 'Sequência de presenças', 'Chuỗi điểm danh', '连续签到', '連續簽到'],
    'day': ['Tag', 'jour', 'giorno', 'día', 'dia', 'ngày', '天', '天'],
    'days': ['Tage', 'jours', 'giorni', 'días', 'dias', 'ngày', '天', '天'],
    'Credit today': ['Bonusguthaben heute', 'Crédit du jour', 'Credito di oggi', 'Crédito de hoy', 'Crédito de hoje', 'Tín dụng hôm nay', '今日赠金', '今日贈金'],
    'Trading tasks': ['Handelsaufgaben', 'Missions de trading', 'Missioni di trading', 'Tareas de trading', 'Tarefas de negociação', 'Nhiệm vụ giao dịch', '交易任务', '交易任務'],
    'Place your first trade': ['Ersten Trade platzieren', 'Passez votre premier ordre', 'Apri la prima operazione', 'Haz tu primera operación', 'Faça a primeira negociação', 'Đặt lệnh đầu tiên', '完成首笔交易', '完成首筆交易'],
    'Deposit %1 and trade 1 lot within 7 days': ['%1 einzahlen und innerhalb von 7 Tagen 1 Lot handeln', 'Déposez %1 et tradez 1 lot sous 7 jours', 'Deposita %1 e negozia 1 lotto entro 7 giorni', 'Deposita %1 y opera 1 lote en 7 días', 'Deposite %1 e negoceie 1 lote em 7 dias', 'Nạp %1 và giao dịch 1 lô trong 7 ngày', '入金%1并在7天内交易1手', '入金%1並在7天內交易1手'],
    '%1 holding reward': ['%1 Haltebonus', '%1 de prime de détention', '%1 di premio di mantenimento', '%1 de premio por mantener', '%1 de prémio de manutenção', '%1 thưởng nắm giữ', '%1持仓奖励', '%1持倉獎勵'],
    '%1 credit': ['%1 Bonusguthaben', '%1 de crédit', '%1 di credito', '%1 de crédito', '%1 de crédito', '%1 tín dụng', '%1赠金', '%1贈金'],
    'In progress': ['In Arbeit', 'En cours', 'In corso', 'En curso', 'Em curso', 'Đang thực hiện', '进行中', '進行中'],
    'Done': ['Erledigt', 'Terminé', 'Completato', 'Hecho', 'Concluído', 'Đã hoàn thành', '已完成', '已完成'],
    'Claimed': ['Eingelöst', 'Réclamé', 'Riscattato', 'Canjeado', 'Resgatado', 'Đã nhận', '已领取', '已領取'],
    'Received': ['Erhalten', 'Reçu', 'Ricevuto', 'Recibido', 'Recebido', 'Đã nhận được', '已到账', '已到帳'],
    'Ended': ['Beendet', 'Expiré', 'Terminato', 'Finalizado', 'Terminado', 'Đã kết thúc', '已结束', '已結束'],
    'Invite friends': ['Freunde einladen', 'Inviter des amis', 'Invita amici', 'Invitar amigos', 'Convidar amigos', 'Mời bạn bè', '邀请好友', '邀請好友'],
    'Friends invited': ['Eingeladene Freunde', 'Amis invités', 'Amici invitati', 'Amigos invitados', 'Amigos convidados', 'Bạn bè đã mời', '已邀请好友', '已邀請好友'],
    'Reward per friend': ['Prämie pro Freund', 'Récompense par ami', 'Premio per amico', 'Recompensa por amigo', 'Recompensa por amigo', 'Thưởng mỗi người bạn', '每位好友奖励', '每位好友獎勵'],
    'Welfare centre': ['Prämienzentrum', 'Centre des avantages', 'Centro vantaggi', 'Centro de beneficios', 'Centro de benefícios', 'Trung tâm phúc lợi', '福利中心', '福利中心'],
    'Sign in and finish tasks for trading credit.': ['Melden Sie sich an und erledigen Sie Aufgaben für Handelsguthaben.', 'Connectez-vous et terminez des missions pour du crédit de trading.', 'Accedi e completa missioni per ottenere credito di trading.', 'Inicia sesión y completa tareas para obtener crédito de trading.', 'Inicie sessão e conclua tarefas para obter crédito de negociação.', 'Điểm danh và hoàn thành nhiệm vụ để nhận tín dụng giao dịch.', '签到并完成任务，赚取交易赠金。', '簽到並完成任務，賺取交易贈金。'],
    'Copy master traders': ['Master-Trader kopieren', 'Copier des traders experts', 'Copia i trader esperti', 'Copia a traders expertos', 'Copiar traders experientes', 'Sao chép nhà giao dịch chuyên nghiệp', '跟随交易高手', '跟隨交易高手'],
    'Follow the orders of experienced traders with one click.': ['Folgen Sie den Orders erfahrener Trader mit einem Klick.', 'Suivez les ordres de traders expérimentés en un clic.', 'Segui gli ordini dei trader esperti con un clic.', 'Sigue las órdenes de traders con experiencia con un clic.', 'Siga as ordens de traders experientes com um clique.', 'Theo lệnh của các nhà giao dịch giàu kinh nghiệm chỉ với một cú nhấp.', '一键跟随资深交易员的订单。', '一鍵跟隨資深交易員的訂單。'],
    'Your copy orders': ['Ihre Copy-Orders', 'Vos ordres copiés', 'I tuoi ordini copiati', 'Tus órdenes copiadas', 'As suas ordens copiadas', 'Lệnh sao chép của bạn', '您的跟单', '您的跟單'],
    "Publish orders and earn a share of your copiers' profit.": ['Veröffentlichen Sie Orders und erhalten Sie einen Anteil am Gewinn Ihrer Kopierer.', 'Publiez vos ordres et recevez une part du profit de vos copieurs.', 'Pubblica ordini e ricevi una quota del profitto di chi ti copia.', 'Publica órdenes y gana una parte del beneficio de quienes te copian.', 'Publique ordens e receba uma parte do lucro de quem o copia.', 'Đăng lệnh và nhận một phần lợi nhuận của người sao chép.', '发布订单，分享跟单者的盈利。', '發布訂單，分享跟單者的盈利。'],
    'Expert analysis': ['Expertenanalyse', "Analyse d'expert", 'Analisi degli esperti', 'Análisis de expertos', 'Análise de especialistas', 'Phân tích chuyên gia', '专家分析', '專家分析'],
    'Trend': ['Trend', 'Tendance', 'Tendenza', 'Tendencia', 'Tendência', 'Xu hướng', '趋势', '趨勢'],
    'Down': ['Abwärts', 'Baissier', 'Ribasso', 'Bajista', 'Baixa', 'Giảm', '下跌', '下跌'],
    'Up': ['Aufwärts', 'Haussier', 'Rialzo', 'Alcista', 'Alta', 'Tăng', '上涨', '上漲'],
    'Support': ['Unterstützung', 'Support', 'Supporto', 'Soporte', 'Suporte', 'Hỗ trợ', '支撑位', '支撐位'],
    'Resistance': ['Widerstand', 'Résistance', 'Resistenza', 'Resistencia', 'Resistência', 'Kháng cự', '阻力位', '阻力位'],
    "Editor's pick": ['Empfehlung der Redaktion', 'Choix de la rédaction', 'Scelta della redazione', 'Selección del editor', 'Escolha da redação', 'Lựa chọn của biên tập viên', '编辑精选', '編輯精選'],
    'Why the editors picked this product, the levels they watch and what would change their view.': ['Warum die Redaktion dieses Produkt gewählt hat, welche Marken sie beobachtet und was ihre Sicht ändern würde.', "Pourquoi la rédaction a choisi ce produit, les niveaux qu'elle surveille et ce qui changerait son avis.", 'Perché la redazione ha scelto questo prodotto, i livelli che osserva e cosa cambierebbe la sua opinione.', 'Por qué la redacción eligió este producto, los niveles que vigila y qué cambiaría su opinión.', 'Porque a redação escolheu este produto, os níveis que acompanha e o que mudaria a sua opinião.', 'Vì sao ban biên tập chọn sản phẩm này, các mức giá họ theo dõi và điều gì sẽ thay đổi quan điểm của họ.', '编辑为何选择该产品、关注哪些价位，以及什么会改变他们的观点。', '編輯為何選擇該產品、關注哪些價位，以及什麼會改變他們的觀點。'],
    'The trend of the last weeks is intact: each dip has found buyers above the previous low, and the daily closes stay above their 20-day average.': ['Der Trend der letzten Wochen ist intakt: Jeder Rücksetzer fand Käufer über dem vorigen Tief, und die Tagesschlusskurse bleiben über ihrem 20-Tage-Durchschnitt.', 'La tendance des dernières semaines est intacte : chaque repli a trouvé des acheteurs au-dessus du plus bas précédent, et les clôtures quotidiennes restent au-dessus de leur moyenne sur 20 jours.', 'La tendenza delle ultime settimane è intatta: ogni calo ha trovato compratori sopra il minimo precedente e le chiusure giornaliere restano sopra la media a 20 giorni.', 'La tendencia de las últimas semanas sigue intacta: cada caída encontró compradores por encima del mínimo anterior y los cierres diarios se mantienen sobre su media de 20 días.', 'A tendência das últimas semanas mantém-se: cada queda encontrou compradores acima do mínimo anterior e os fechos diários continuam acima da média de 20 dias.', 'Xu hướng của những tuần qua vẫn còn nguyên: mỗi nhịp giảm đều gặp lực mua trên đáy trước đó, và giá đóng cửa hằng ngày vẫn nằm trên đường trung bình 20 ngày.', '近几周的趋势依然完好：每次回调都在前低之上获得买盘支撑，日收盘价保持在20日均线之上。', '近幾週的趨勢依然完好：每次回調都在前低之上獲得買盤支撐，日收盤價保持在20日均線之上。'],
    'The editors see the recent high as the first target and the last swing low as the level that would end the idea.': ['Die Redaktion sieht das jüngste Hoch als erstes Ziel und das letzte Zwischentief als die Marke, an der die Idee endet.', "La rédaction voit le dernier plus haut comme premier objectif et le dernier creux comme le niveau qui mettrait fin à l'idée.", "La redazione considera il massimo recente come primo obiettivo e l'ultimo minimo come il livello che chiuderebbe l'idea.", 'La redacción ve el máximo reciente como primer objetivo y el último mínimo como el nivel que acabaría con la idea.', 'A redação vê o máximo recente como primeiro objetivo e o último mínimo como o nível que poria fim à ideia.', 'Ban biên tập coi đỉnh gần nhất là mục tiêu đầu tiên và đáy gần nhất là mức sẽ chấm dứt ý tưởng này.', '编辑将近期高点视为第一目标，将最近的波段低点视为该观点失效的价位。', '編輯將近期高點視為第一目標，將最近的波段低點視為該觀點失效的價位。'],
    'A close below that low, or news that changes the outlook for interest rates, would make them step aside.': ['Ein Schlusskurs unter diesem Tief oder Nachrichten, die den Zinsausblick ändern, würden sie zum Rückzug bewegen.', 'Une clôture sous ce creux, ou une nouvelle qui change les perspectives de taux, les ferait se retirer.', 'Una chiusura sotto quel minimo, o una notizia che cambi le prospettive sui tassi, li farebbe farsi da parte.', 'Un cierre por debajo de ese mínimo, o una noticia que cambie las perspectivas de tipos, les haría apartarse.', 'Um fecho abaixo desse mínimo, ou uma notícia que mude as perspetivas das taxas de juro, levá-los-ia a afastar-se.', 'Một phiên đóng cửa dưới mức đáy đó, hoặc tin tức làm thay đổi triển vọng lãi suất, sẽ khiến họ đứng ngoài.', '若收盘跌破该低点，或出现改变利率前景的消息，他们将选择观望。', '若收盤跌破該低點，或出現改變利率前景的消息，他們將選擇觀望。'],
    'This pick is not investment advice. Trading CFDs carries a high risk of losing money.': ['Diese Empfehlung ist keine Anlageberatung. Der Handel mit CFDs birgt ein hohes Verlustrisiko.', "Ce choix n'est pas un conseil en investissement. Le trading de CFD comporte un risque élevé de perte.", 'Questa scelta non è una consulenza finanziaria. Il trading di CFD comporta un alto rischio di perdita.', 'Esta selección no es asesoramiento de inversión. Operar con CFD conlleva un alto riesgo de pérdida.', 'Esta escolha não é aconselhamento de investimento. Negociar CFD acarreta um risco elevado de perda.', 'Lựa chọn này không phải là lời khuyên đầu tư. Giao dịch CFD có rủi ro thua lỗ cao.', '本精选不构成投资建议。差价合约交易具有较高的亏损风险。', '本精選不構成投資建議。差價合約交易具有較高的虧損風險。'],
    'Notice': ['Mitteilung', 'Avis', 'Avviso', 'Aviso', 'Aviso', 'Thông báo', '公告', '公告'],
    'This notice is no longer available.': ['Diese Mitteilung ist nicht mehr verfügbar.', "Cet avis n'est plus disponible.", 'Questo avviso non è più disponibile.', 'Este aviso ya no está disponible.', 'Este aviso já não está disponível.', 'Thông báo này không còn nữa.', '此公告已失效。', '此公告已失效。'],
    'Holiday hours': ['Feiertagszeiten', 'Horaires des fêtes', 'Orari festivi', 'Horario festivo', 'Horário de feriado', 'Giờ giao dịch ngày lễ', '节假日交易时间', '節假日交易時間'],
    'Markets close early on Friday. Positions stay open over the holiday.': ['Die Märkte schließen am Freitag früher. Positionen bleiben über die Feiertage offen.', 'Les marchés ferment plus tôt vendredi. Les positions restent ouvertes pendant les fêtes.', 'I mercati chiudono prima venerdì. Le posizioni restano aperte durante le festività.', 'Los mercados cierran antes el viernes. Las posiciones siguen abiertas durante el festivo.', 'Os mercados fecham mais cedo na sexta-feira. As posições mantêm-se abertas durante o feriado.', 'Thị trường đóng cửa sớm vào thứ Sáu. Các vị thế vẫn mở trong kỳ nghỉ lễ.', '周五市场提前收市。持仓在假期内保持不变。', '週五市場提前收市。持倉在假期內保持不變。'],
    'One-click trading terms': ['Bedingungen für den Ein-Klick-Handel', 'Conditions du trading en un clic', 'Condizioni del trading con un clic', 'Condiciones de operar con un clic', 'Condições da negociação com um clique', 'Điều khoản giao dịch một chạm', '一键交易条款', '一鍵交易條款'],
    'With one-click trading an order is sent as soon as you press buy or sell. Prices move quickly: the price you get may differ from the price you saw.': ['Beim Ein-Klick-Handel wird eine Order gesendet, sobald Sie auf Kaufen oder Verkaufen drücken. Die Kurse bewegen sich schnell: Ihr Ausführungskurs kann von dem angezeigten Kurs abweichen.', 'Avec le trading en un clic, un ordre est envoyé dès que vous appuyez sur Acheter ou Vendre. Les prix évoluent vite : le prix obtenu peut différer du prix affiché.', 'Con il trading con un clic un ordine viene inviato appena premi Compra o Vendi. I prezzi si muovono rapidamente: il prezzo ottenuto può differire da quello visualizzato.', 'Al operar con un clic, la orden se envía en cuanto pulsa Comprar o Vender. Los precios se mueven rápido: el precio que obtenga puede diferir del que vio.', 'Com a negociação com um clique, a ordem é enviada assim que prime Comprar ou Vender. Os preços mudam depressa: o preço obtido pode diferir do preço apresentado.', 'Với giao dịch một chạm, lệnh được gửi ngay khi bạn nhấn Mua hoặc Bán. Giá biến động nhanh: giá bạn nhận được có thể khác với giá bạn đã thấy.', '开启一键交易后，按下买入或卖出即立即发送订单。价格变动迅速：成交价可能与您看到的价格不同。', '開啟一鍵交易後，按下買入或賣出即立即發送訂單。價格變動迅速：成交價可能與您看到的價格不同。'],
    'Terms for lot orders (mode 2).': ['Bedingungen für Lot-Orders (Modus 2).', 'Conditions des ordres en lots (mode 2).', 'Condizioni per ordini a lotti (modalità 2).', 'Condiciones para órdenes por lotes (modo 2).', 'Condições para ordens por lotes (modo 2).', 'Điều khoản cho lệnh theo lot (chế độ 2).', '手数下单条款（模式2）。', '手數下單條款（模式2）。'],
    'Terms for lot and leverage orders and for quick trading (mode 1).': ['Bedingungen für Orders mit Lot und Hebel und für den Schnellhandel (Modus 1).', 'Conditions des ordres avec lot et effet de levier et du trading rapide (mode 1).', 'Condizioni per ordini con lotto e leva e per il trading rapido (modalità 1).', 'Condiciones para órdenes con lote y apalancamiento y para la operativa rápida (modo 1).', 'Condições para ordens com lote e alavancagem e para a negociação rápida (modo 1).', 'Điều khoản cho lệnh theo lot và đòn bẩy và cho giao dịch nhanh (chế độ 1).', '手数与杠杆下单条款及快速交易条款（模式1）。', '手數與槓桿下單條款及快速交易條款（模式1）。'],
    'New products': ['Neue Produkte', 'Nouveaux produits', 'Nuovi prodotti', 'Nuevos productos', 'Novos produtos', 'Sản phẩm mới', '新产品', '新產品'],
    'Three new indices are listed and can be traded from Monday.': ['Drei neue Indizes sind gelistet und ab Montag handelbar.', 'Trois nouveaux indices sont cotés et se négocient dès lundi.', 'Tre nuovi indici sono quotati e negoziabili da lunedì.', 'Tres nuevos índices cotizan y se pueden operar desde el lunes.', 'Três novos índices estão listados e podem ser negociados a partir de segunda-feira.', 'Ba chỉ số mới đã được niêm yết và có thể giao dịch từ thứ Hai.', '新上线三个指数，周一起可交易。', '新上線三個指數，週一起可交易。'],
    'Trading contest': ['Handelsturnier', 'Concours de trading', 'Gara di trading', 'Concurso de trading', 'Concurso de negociação', 'Cuộc thi giao dịch', '交易大赛', '交易大賽'],
    'Prize pool': ['Preispool', 'Cagnotte', 'Montepremi', 'Bolsa de premios', 'Prémio total', 'Tổng giải thưởng', '奖池', '獎池'],
    'Ends': ['Endet', 'Fin', 'Termina', 'Termina', 'Termina', 'Kết thúc', '结束日期', '結束日期'],
    'Join': ['Teilnehmen', 'Participer', 'Partecipa', 'Participar', 'Participar', 'Tham gia', '参加', '參加'],
    'Joined': ['Angemeldet', 'Inscrit', 'Iscritto', 'Inscrito', 'Inscrito', 'Đã tham gia', '已报名', '已報名'],
    'Ranking': ['Ranking', 'Classement', 'Classifica', 'Clasificación', 'Classificação', 'Xếp hạng', '排行榜', '排行榜'],
    'Trade and win': ['Handeln und gewinnen', 'Tradez et gagnez', 'Fai trading e vinci', 'Opera y gana', 'Negoceie e ganhe', 'Giao dịch và thắng', '交易赢大奖', '交易贏大獎'],
    'Period': ['Zeitraum', 'Période', 'Periodo', 'Periodo', 'Período', 'Kỳ', '期间', '期間'],
    'December 2026': ['Dezember 2026', 'Décembre 2026', 'Dicembre 2026', 'Diciembre de 2026', 'Dezembro de 2026', 'Tháng 12 năm 2026', '2026年12月', '2026年12月'],
    'Your numbers': ['Ihre Losnummern', 'Vos numéros', 'I tuoi numeri', 'Tus números', 'Os seus números', 'Số của bạn', '您的号码', '您的號碼'],
    'Every lot traded this month earns one number for the draw.': ['Jedes in diesem Monat gehandelte Lot bringt Ihnen eine Losnummer für die Verlosung.', 'Chaque lot tradé ce mois-ci vous donne un numéro pour le tirage.', "Ogni lotto negoziato questo mese vale un numero per l'estrazione.", 'Cada lote operado este mes te da un número para el sorteo.', 'Cada lote negociado este mês dá-lhe um número para o sorteio.', 'Mỗi lô giao dịch trong tháng này nhận một số dự thưởng.', '本月每交易1手即可获得一个抽奖号码。', '本月每交易1手即可獲得一個抽獎號碼。'],
    'Pending cash': ['Ausstehendes Guthaben', 'Crédit en attente', 'Credito in sospeso', 'Efectivo pendiente', 'Saldo pendente', 'Tiền chờ nhận', '待领取现金', '待領取現金'],
    'Pending cash is credit earned from rewards. Each trading goal releases its part into your balance once you have traded its volume.': ['Ausstehendes Guthaben stammt aus Prämien. Jedes Handelsziel schreibt seinen Teil Ihrem Saldo gut, sobald Sie sein Volumen gehandelt haben.', 'Le crédit en attente provient des récompenses. Chaque objectif de trading verse sa part sur votre solde dès que vous avez tradé son volume.', 'Il credito in sospeso deriva dai premi. Ogni obiettivo di trading accredita la sua parte sul saldo quando hai negoziato il suo volume.', 'El efectivo pendiente es crédito ganado con recompensas. Cada objetivo de trading libera su parte a su saldo cuando haya operado su volumen.', 'O saldo pendente é crédito ganho com recompensas. Cada objetivo de negociação liberta a sua parte para o seu saldo quando tiver negociado o seu volume.', 'Tiền chờ nhận là tín dụng nhận từ phần thưởng. Mỗi mục tiêu giao dịch chuyển phần của nó vào số dư khi bạn đã giao dịch đủ khối lượng.', '待领取现金是从奖励中获得的赠金。完成每个交易目标的交易量后，其对应部分即释放到余额。', '待領取現金是從獎勵中獲得的贈金。完成每個交易目標的交易量後，其對應部分即釋放到餘額。'],
    'Pending cash that is not released before its date expires.': ['Ausstehendes Guthaben, das bis zu seinem Datum nicht freigegeben ist, verfällt.', "Le crédit en attente non libéré avant sa date expire.", 'Il credito in sospeso non sbloccato entro la sua data scade.', 'El efectivo pendiente que no se libera antes de su fecha caduca.', 'O saldo pendente que não for libertado até à sua data expira.', 'Tiền chờ nhận chưa được giải phóng trước hạn sẽ hết hạn.', '未在期限前释放的待领取现金将过期。', '未在期限前釋放的待領取現金將過期。'],
    'Asset protection': ['Vermögensschutz', 'Protection des avoirs', 'Tutela del patrimonio', 'Protección de activos', 'Proteção de ativos', 'Bảo vệ tài sản', '资金保障', '資金保障'],
    "Client money is held in segregated accounts, apart from the broker's own funds.": ['Kundengelder werden auf getrennten Konten verwahrt, getrennt von den eigenen Mitteln des Brokers.', 'Les fonds des clients sont conservés sur des comptes séparés, à part des fonds propres du courtier.', 'Il denaro dei clienti è custodito su conti separati, distinti dai fondi del broker.', 'El dinero de los clientes se guarda en cuentas segregadas, aparte de los fondos propios del bróker.', 'O dinheiro dos clientes é mantido em contas segregadas, separado dos fundos próprios da corretora.', 'Tiền của khách hàng được giữ trong tài khoản tách biệt với vốn riêng của nhà môi giới.', '客户资金存放于独立账户，与经纪商自有资金分开。', '客戶資金存放於獨立帳戶，與經紀商自有資金分開。'],
    'Negative balances are reset to zero.': ['Negative Salden werden auf null zurückgesetzt.', 'Les soldes négatifs sont remis à zéro.', 'I saldi negativi vengono azzerati.', 'Los saldos negativos se restablecen a cero.', 'Os saldos negativos são repostos a zero.', 'Số dư âm được đặt lại về 0.', '负余额将清零。', '負餘額將清零。'],
    'Deposits and withdrawals': ['Ein- und Auszahlungen', 'Dépôts et retraits', 'Depositi e prelievi', 'Depósitos y retiros', 'Depósitos e levantamentos', 'Nạp và rút tiền', '出入金', '出入金'],
    'Deposits arrive within minutes; withdrawals are paid to the account they came from.': ['Einzahlungen kommen innerhalb von Minuten an; Auszahlungen gehen an das Konto, von dem das Geld kam.', "Les dépôts arrivent en quelques minutes ; les retraits sont versés sur le compte d'origine.", 'I depositi arrivano in pochi minuti; i prelievi vengono pagati sul conto di provenienza.', 'Los depósitos llegan en minutos; los retiros se pagan a la cuenta de origen.', 'Os depósitos chegam em minutos; os levantamentos são pagos na conta de origem.', 'Tiền nạp đến trong vài phút; tiền rút được trả về tài khoản đã nạp.', '入金几分钟内到账；出金将退回原入金账户。', '入金幾分鐘內到帳；出金將退回原入金帳戶。'],
    'Withdrawal': ['Auszahlung', 'Retrait', 'Prelievo', 'Retiro', 'Levantamento', 'Rút tiền', '出金', '出金'],
    'Processing': ['In Bearbeitung', 'En traitement', 'In elaborazione', 'En proceso', 'Em processamento', 'Đang xử lý', '处理中', '處理中'],
    'Choose a payment method.': ['Wählen Sie eine Zahlungsmethode.', 'Choisissez un moyen de paiement.', 'Scegli un metodo di pagamento.', 'Elige un método de pago.', 'Escolha um método de pagamento.', 'Chọn phương thức thanh toán.', '请选择支付方式。', '請選擇支付方式。'],
    'Confirm your deposit': ['Einzahlung bestätigen', 'Confirmez votre dépôt', 'Conferma il deposito', 'Confirma tu depósito', 'Confirme o seu depósito', 'Xác nhận nạp tiền', '确认入金', '確認入金'],
    'Confirm your withdrawal': ['Auszahlung bestätigen', 'Confirmez votre retrait', 'Conferma il prelievo', 'Confirma tu retiro', 'Confirme o seu levantamento', 'Xác nhận rút tiền', '确认出金', '確認出金'],
    'Confirm': ['Bestätigen', 'Confirmer', 'Conferma', 'Confirmar', 'Confirmar', 'Xác nhận', '确认', '確認'],
    'Cancel': ['Abbrechen', 'Annuler', 'Annulla', 'Cancelar', 'Cancelar', 'Hủy', '取消', '取消'],
    'Enter the amount to withdraw.': ['Geben Sie den Auszahlungsbetrag ein.', 'Saisissez le montant à retirer.', "Inserisci l'importo da prelevare.", 'Introduce el importe a retirar.', 'Introduza o montante a levantar.', 'Nhập số tiền cần rút.', '请输入出金金额。', '請輸入出金金額。'],
    "Today's offer": ['Heutiges Angebot', 'Offre du jour', 'Offerta di oggi', 'Oferta de hoy', 'Oferta de hoje', 'Ưu đãi hôm nay', '今日优惠', '今日優惠'],
    'The credit is added to your account with the deposit.': ['Das Guthaben wird Ihrem Konto mit der Einzahlung gutgeschrieben.', 'Le crédit est ajouté à votre compte avec le dépôt.', 'Il credito viene aggiunto al conto con il deposito.', 'El crédito se añade a tu cuenta con el depósito.', 'O crédito é adicionado à sua conta com o depósito.', 'Tín dụng được cộng vào tài khoản cùng khoản nạp.', '赠金随入金一并计入您的账户。', '贈金隨入金一併計入您的帳戶。'],
    'Collect cards': ['Karten sammeln', 'Collecter des cartes', 'Raccogli carte', 'Colecciona cartas', 'Colecionar cartas', 'Sưu tập thẻ', '集卡', '集卡'],
    'Trade to collect the five cards of the week; each full set adds trading credit.': ['Handeln Sie, um die fünf Karten der Woche zu sammeln; jeder volle Satz bringt Handelsguthaben.', 'Tradez pour collecter les cinq cartes de la semaine ; chaque série complète ajoute du crédit de trading.', 'Fai trading per raccogliere le cinque carte della settimana; ogni serie completa aggiunge credito di trading.', 'Opera para coleccionar las cinco cartas de la semana; cada serie completa añade crédito de trading.', 'Negoceie para colecionar as cinco cartas da semana; cada série completa acrescenta crédito de negociação.', 'Giao dịch để sưu tập năm thẻ của tuần; mỗi bộ đủ thẻ cộng thêm tín dụng giao dịch.', '交易即可收集本周五张卡片，每集齐一套即得交易赠金。', '交易即可收集本週五張卡片，每集齊一套即得交易贈金。'],
    'Card credit to claim': ['Einzulösendes Kartenguthaben', 'Crédit de cartes à réclamer', 'Credito carte da riscattare', 'Crédito de cartas por canjear', 'Crédito de cartas por resgatar', 'Tín dụng thẻ chờ nhận', '待领取卡片赠金', '待領取卡片贈金'],
    'Fee rules': ['Gebührenregeln', 'Règles des frais', 'Regole commissioni', 'Reglas de comisiones', 'Regras de taxas', 'Quy định phí', '费用规则', '費用規則'],
    'Commission': ['Provision', 'Commission', 'Commissione', 'Comisión', 'Comissão', 'Phí hoa hồng', '手续费', '手續費'],
    'Paid when a position opens': ['Bei Eröffnung einer Position fällig', "Payée à l'ouverture d'une position", "Pagata all'apertura di una posizione", 'Se paga al abrir una posición', 'Paga na abertura de uma posição', 'Trả khi mở vị thế', '开仓时收取', '開倉時收取'],
    'Overnight fee': ['Übernachtgebühr', 'Frais de nuit', 'Commissione overnight', 'Comisión nocturna', 'Taxa overnight', 'Phí qua đêm', '隔夜费', '隔夜費'],
    'Paid for each night a position stays open': ['Für jede Nacht fällig, die eine Position offen bleibt', 'Payés pour chaque nuit où une position reste ouverte', 'Pagata per ogni notte in cui una posizione resta aperta', 'Se paga por cada noche que una posición sigue abierta', 'Paga por cada noite em que uma posição fica aberta', 'Trả cho mỗi đêm vị thế còn mở', '持仓过夜每晚收取', '持倉過夜每晚收取'],
    'Deposits': ['Einzahlungen', 'Dépôts', 'Depositi', 'Depósitos', 'Depósitos', 'Nạp tiền', '入金', '入金'],
    'Withdrawals': ['Auszahlungen', 'Retraits', 'Prelievi', 'Retiros', 'Levantamentos', 'Rút tiền', '出金', '出金'],
    'The order panel shows the commission of each order before you send it.': ['Das Orderfenster zeigt die Provision jeder Order, bevor Sie sie senden.', "Le panneau d'ordre affiche la commission de chaque ordre avant l'envoi.", "Il pannello ordini mostra la commissione di ogni ordine prima dell'invio.", 'El panel de órdenes muestra la comisión de cada orden antes de enviarla.', 'O painel de ordens mostra a comissão de cada ordem antes de a enviar.', 'Bảng đặt lệnh hiển thị phí hoa hồng của mỗi lệnh trước khi gửi.', '下单面板会在发送前显示每笔订单的手续费。', '下單面板會在送出前顯示每筆訂單的手續費。'],
    'Credit rules': ['Guthabenregeln', 'Règles du crédit', 'Regole del credito', 'Reglas del crédito', 'Regras do crédito', 'Quy tắc tín dụng', '赠金规则', '贈金規則'],
    'Trading credit pays for part of the margin of your orders and cannot be withdrawn.': ['Handelsguthaben deckt einen Teil der Margin Ihrer Orders und kann nicht ausgezahlt werden.', 'Le crédit de trading couvre une partie de la marge de vos ordres et ne peut pas être retiré.', 'Il credito di trading copre parte del margine dei tuoi ordini e non può essere prelevato.', 'El crédito de trading cubre parte del margen de tus órdenes y no se puede retirar.', 'O crédito de negociação cobre parte da margem das suas ordens e não pode ser levantado.', 'Tín dụng giao dịch trả một phần ký quỹ cho lệnh của bạn và không thể rút.', '交易赠金可抵扣部分订单保证金，不可出金。', '交易贈金可抵扣部分訂單保證金，不可出金。'],
    'Each credit lasts 30 days from the day it is received.': ['Jedes Guthaben gilt 30 Tage ab dem Tag des Erhalts.', 'Chaque crédit est valable 30 jours à compter de sa réception.', 'Ogni credito vale 30 giorni dal giorno in cui viene ricevuto.', 'Cada crédito dura 30 días desde el día en que se recibe.', 'Cada crédito é válido durante 30 dias a partir do dia em que é recebido.', 'Mỗi khoản tín dụng có hiệu lực 30 ngày kể từ ngày nhận.', '每笔赠金自领取之日起30天内有效。', '每筆贈金自領取之日起30天內有效。'],
    'Sending your deposit…': ['Ihre Einzahlung wird gesendet…', 'Envoi de votre dépôt…', 'Invio del deposito…', 'Enviando tu depósito…', 'A enviar o seu depósito…', 'Đang gửi khoản nạp…', '正在提交入金…', '正在提交入金…'],
    'The deposit could not be sent. Please try again.': ['Die Einzahlung konnte nicht gesendet werden. Bitte versuchen Sie es erneut.', "Le dépôt n'a pas pu être envoyé. Veuillez réessayer.", 'Non è stato possibile inviare il deposito. Riprova.', 'No se pudo enviar el depósito. Inténtalo de nuevo.', 'Não foi possível enviar o depósito. Tente novamente.', 'Không gửi được khoản nạp. Vui lòng thử lại.', '入金提交失败，请重试。', '入金提交失敗，請重試。'],
    'Your deposit of %1 has arrived.': ['Ihre Einzahlung von %1 ist eingegangen.', 'Votre dépôt de %1 est arrivé.', 'Il tuo deposito di %1 è arrivato.', 'Tu depósito de %1 ha llegado.', 'O seu depósito de %1 chegou.', 'Khoản nạp %1 của bạn đã đến.', '您的%1入金已到账。', '您的%1入金已到帳。'],
    'Sending your withdrawal…': ['Ihre Auszahlung wird gesendet…', 'Envoi de votre retrait…', 'Invio del prelievo…', 'Enviando tu retiro…', 'A enviar o seu levantamento…', 'Đang gửi yêu cầu rút tiền…', '正在提交出金…', '正在提交出金…'],
    'The withdrawal could not be sent. Please try again.': ['Die Auszahlung konnte nicht gesendet werden. Bitte versuchen Sie es erneut.', "Le retrait n'a pas pu être envoyé. Veuillez réessayer.", 'Non è stato possibile inviare il prelievo. Riprova.', 'No se pudo enviar el retiro. Inténtalo de nuevo.', 'Não foi possível enviar o levantamento. Tente novamente.', 'Không gửi được yêu cầu rút tiền. Vui lòng thử lại.', '出金提交失败，请重试。', '出金提交失敗，請重試。'],
    'Your withdrawal of %1 is on its way.': ['Ihre Auszahlung von %1 ist unterwegs.', 'Votre retrait de %1 est en route.', 'Il tuo prelievo di %1 è in arrivo.', 'Tu retiro de %1 está en camino.', 'O seu levantamento de %1 está a caminho.', 'Khoản rút %1 của bạn đang được chuyển.', '您的%1出金正在处理中。', '您的%1出金正在處理中。'],
    'The minimum deposit is %1.': ['Die Mindesteinzahlung beträgt %1.', 'Le dépôt minimum est de %1.', 'Il deposito minimo è di %1.', 'El depósito mínimo es de %1.', 'O depósito mínimo é de %1.', 'Số tiền nạp tối thiểu là %1.', '最低入金为%1。', '最低入金為%1。'],
    'You can withdraw at most %1.': ['Sie können höchstens %1 auszahlen.', 'Vous pouvez retirer au plus %1.', 'Puoi prelevare al massimo %1.', 'Puedes retirar como máximo %1.', 'Pode levantar no máximo %1.', 'Bạn có thể rút tối đa %1.', '您最多可出金%1。', '您最多可出金%1。'],
    'No deposits yet.': ['Noch keine Einzahlungen.', 'Aucun dépôt pour le moment.', 'Nessun deposito finora.', 'Aún no hay depósitos.', 'Ainda não há depósitos.', 'Chưa có khoản nạp nào.', '暂无入金。', '暫無入金。'],
    'No deposits or withdrawals yet.': ['Noch keine Ein- oder Auszahlungen.', 'Aucun dépôt ni retrait pour le moment.', 'Nessun deposito o prelievo finora.', 'Aún no hay depósitos ni retiros.', 'Ainda não há depósitos nem levantamentos.', 'Chưa có khoản nạp hoặc rút nào.', '暂无出入金记录。', '暫無出入金記錄。'],
  };
  function pageLanguage() {
    var hash = location.hash.indexOf('?') >= 0 ? location.hash.slice(location.hash.indexOf('?') + 1) : '';
    var all = new URLSearchParams(location.search).getAll('language').concat(new URLSearchParams(hash).getAll('language'));
    return all.length ? all[all.length - 1] : '';
  }
  function column() {
    var language = pageLanguage();
    if (language.indexOf('zh') === 0) return /TW|HK|Hant/.test(language) ? 7 : 6;
    var prefixes = ['de', 'fr', 'it', 'es', 'pt', 'vi'];
    for (var i = 0; i < prefixes.length; ++i)
      if (language.indexOf(prefixes[i]) === 0) return i;
    return -1;
  }
  // Every text keeps its English original, so the page can change language again: a single-page
  // route takes the new language as a change of its hash, without loading again.
  // Money as English writes it: "$1,234.56", "$1000", "$50.00" (a sign before the "$" stays).
  var FIGURE = /\$(\d{1,3}(?:,\d{3})+|\d+)(?:\.(\d+))?/g;
  // One figure as the client writes money, in every language: no thousands separator and a point
  // before as many decimals as written ("$1234.56", "$1000").
  function dollars(value, decimals) {
    return '$' + value.toFixed(decimals);
  }
  // Every figure of a text written as the client writes money.
  function figures(text) {
    return text.replace(FIGURE, function (all, whole, cents) {
      var value = Number(whole.replace(/,/g, '') + (cents ? '.' + cents : ''));
      return isFinite(value) ? dollars(value, cents ? cents.length : 0) : all;
    });
  }
  // A text's entry in TEXTS: the text itself, else the text with its figures as "%1", "%2", ...
  // ("Deposit %1" for "Deposit $250.00"); '' when it has none.
  function keyOf(text) {
    if (TEXTS[text]) return text;
    var n = 0;
    var template = text.replace(FIGURE, function () { return '%' + (++n); });
    return n && TEXTS[template] ? template : '';
  }
  function shownText(english, key, c) {
    var text = english.trim();
    var shown = text;
    if (key && c >= 0) {
      var amounts = text.match(FIGURE) || [];
      shown = TEXTS[key][c].replace(/%(\d)/g, function (all, i) { return amounts[i - 1] || all; });
    }
    return english.replace(text, figures(shown));
  }
  // Amounts a page shows as served (its "data-as-written").
  function asWritten(node) { return node.parentElement && node.parentElement.closest('[data-as-written]'); }
  function translate() {
    var c = column();
    var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (var node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.englishText === undefined || node.nodeValue !== node.shownText) {
        // A text not seen before, or one a script of the page wrote since.
        var text = node.nodeValue.trim();
        var key = keyOf(text);
        var money = !asWritten(node) && text.search(FIGURE) >= 0;
        if (node.englishText === undefined && !key && !money) continue;
        node.englishText = node.nodeValue;
        node.englishKey = key;
        node.englishMoney = money;
      }
      node.nodeValue = node.englishMoney ? shownText(node.englishText, node.englishKey, c)
                     : node.englishKey && c >= 0 ? node.englishText.replace(node.englishKey, TEXTS[node.englishKey][c])
                     : node.englishText;
      node.shownText = node.nodeValue;
    }
    // Dates and times (a <time> with its "datetime") in the page's language, as written when English.
    var times = document.querySelectorAll('time[datetime]');
    for (var t = 0; t < times.length; ++t) {
      if (times[t].englishText === undefined) times[t].englishText = times[t].textContent;
      var when = new Date(times[t].getAttribute('datetime'));
      var shown = times[t].englishText;
      if (c >= 0 && !isNaN(when.getTime())) {
        try {
          shown = new Intl.DateTimeFormat(pageLanguage(), { day: '2-digit', month: 'short', year: 'numeric', hour: '2-digit',
                                                           minute: '2-digit', hour12: false }).format(when);
        } catch (e) { /* a language without its own dates: as written */ }
      }
      times[t].textContent = shown;
    }
    var fields = document.querySelectorAll('[placeholder]');
    for (var k = 0; k < fields.length; ++k) {
      if (!fields[k].hasAttribute('data-english-placeholder')) fields[k].setAttribute('data-english-placeholder', fields[k].getAttribute('placeholder'));
      var hint = fields[k].getAttribute('data-english-placeholder');
      fields[k].setAttribute('placeholder', TEXTS[hint] && c >= 0 ? TEXTS[hint][c] : hint);
    }
    if (window.englishTitle === undefined) window.englishTitle = document.title;
    document.title = TEXTS[window.englishTitle] && c >= 0 ? TEXTS[window.englishTitle][c] : window.englishTitle;
  }
  // An amount typed as the page's language writes it ("1.234,50" in German, "1 234,50" in
  // Portuguese, "1,234.50" in English) in the form the broker reads ("1234.50"); any other text
  // is given on without its spaces, for the broker to refuse.
  window.typedAmount = function (typed) {
    var group = ',', decimal = '.';
    try {
      new Intl.NumberFormat(column() >= 0 ? pageLanguage() : 'en-US').formatToParts(12345.6).forEach(function (p) {
        if (p.type === 'group') group = p.value;
        else if (p.type === 'decimal') decimal = p.value;
      });
    } catch (e) { /* read as English */ }
    return String(typed || '').replace(/[$\s]/g, '').split(group.trim() || ' ').join('').split(decimal).join('.');
  };
  window.translatePage = translate;
  window.addEventListener('hashchange', translate);
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', translate);
  else translate();
})();

// A page of the account's figures is loaded once and stays open, behind another tab or under a
// panel, while the account trades and claims: each time it is shown again, and every few seconds
// while it shows, it asks for its address anew and puts the figures marked "data-live" (each with
// its own id) in place, in the page's language.
(function () {
  function refresh() {
    if (document.visibilityState !== 'visible' || !document.querySelector('[data-live][id]')) return;
    fetch(location.href, { cache: 'no-store', credentials: 'same-origin' })
      .then(function (reply) { return reply.ok ? reply.text() : ''; })
      .then(function (html) {
        if (!html) return;
        var fresh = new DOMParser().parseFromString(html, 'text/html');
        var shown = document.querySelectorAll('[data-live][id]');
        for (var i = 0; i < shown.length; ++i) {
          var now = fresh.getElementById(shown[i].id);
          if (now && now.textContent !== shown[i].textContent) shown[i].textContent = now.textContent;
        }
        if (window.translatePage) window.translatePage();
      })
      .catch(function () { /* the figures stay as they were */ });
  }
  document.addEventListener('visibilitychange', refresh);
  setInterval(refresh, 3000);
})();

// A button whose press asks the broker: `request(say)` gives the answer's promise (or nothing when
// the press asks nothing, having said why with `say`); the button rests until the answer comes,
// and the status line shows `sending`, then the answer's "message", or its "error" in red; then
// `answered`, when given, gets every answer, an error's too.
window.pressAsks = function (button, status, sending, failed, request, answered) {
  function say(text, isError) {
    status.textContent = text;
    status.className = isError ? 'error' : 'accent';
    status.hidden = false;
    if (window.translatePage) window.translatePage();
  }
  button.addEventListener('click', function () {
    if (button.disabled) return;
    var asked = request(say);
    if (!asked) return;
    button.disabled = true;
    say(sending, false);
    asked.then(function (o) {
      button.disabled = false;
      if (o.error) say(o.error, true);
      else say(o.message, false);
      if (answered) answered(o);
      if (window.translatePage) window.translatePage();
    }, function () {
      button.disabled = false;
      say(failed, true);
    });
  });
};

// Lists the user's money records ({"time", "at", "kind", "method", "amount", "status"}, newest first) in
// `rows`, one row each: "time · kind · method" and "amount · status", each word its own text so
// that it shows in the page's language; `none` when there are none. `withKind` false leaves the
// kind out (a page of one kind only).
window.showMoneyRecords = function (rows, records, none, withKind) {
  function part(parent, text, at) {
    if (parent.childNodes.length) parent.appendChild(document.createTextNode(' · '));
    // A moment is a <time>, which the page writes in its language.
    var s = document.createElement(at ? 'time' : 'span'); s.textContent = text || '';
    if (at) s.setAttribute('datetime', at);
    parent.appendChild(s);
  }
  rows.textContent = '';
  if (!records.length) {
    var p = document.createElement('p'); p.className = 'muted'; p.textContent = none;
    rows.appendChild(p);
  }
  records.forEach(function (r) {
    var div = document.createElement('div');
    div.className = 'row';
    var left = document.createElement('span');
    var right = document.createElement('span');
    part(left, r.time, r.at);
    if (withKind) part(left, r.kind);
    part(left, r.method);
    part(right, r.amount);
    part(right, r.status);
    div.appendChild(left); div.appendChild(right);
    rows.appendChild(div);
  });
  if (window.translatePage) window.translatePage();
};

// Shows the "error" of a records answer in `rows`, in red.
window.showRecordsError = function (rows, text) {
  rows.textContent = '';
  var p = document.createElement('p'); p.className = 'error'; p.textContent = text;
  rows.appendChild(p);
};
