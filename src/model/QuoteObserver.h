#pragma once
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QuotationMO;

// A view's watch on the live quotes of one product: the handler is called with every quote of that
// product code the feeds deliver, and with no other, so a row or a chart costs nothing for the
// quotes of other products. A view showing another product calls `observe` again.
//
//     m_quotes.observe(this, mo->code, [this](const auto& quote) { setQuote(quote); });
class QuoteObserver final {
public:
    using Handler = std::function<void(const std::shared_ptr<QuotationMO>& quote)>;

    QuoteObserver() = default;
    ~QuoteObserver();
    QuoteObserver(const QuoteObserver&) = delete;
    QuoteObserver& operator=(const QuoteObserver&) = delete;

    // Replaces any earlier watch. The handler runs only while the owner lives; an empty code
    // watches nothing.
    void observe(QObject* owner, const QString& code, Handler handler);
    void stop();
    const QString& code() const { return m_code; }
    bool observing() const { return m_id != 0; }

    // Calls the observers of the quote's code (the whole code, compared exactly). The data hub's
    // deliverQuote calls it for every parsed quote; nothing else should.
    static void dispatch(const std::shared_ptr<QuotationMO>& quote);
    // How many watches the code has now (for tests and diagnostics).
    static int count(const QString& code);

private:
    quint64 m_id = 0;
    QString m_code;
};
