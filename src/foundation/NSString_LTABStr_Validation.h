#pragma once
#include <QString>

class QLineEdit;

// Pattern tests on texts and the edit filters of the number fields. Every pattern must match the
// whole text; "\d" is any Unicode decimal digit, [0-9] only the ASCII ones.
// Qt gives an empty field's text as a null QString, so a null text is treated as the empty text.
namespace NSString_LTABStr {

// True when the pattern matches the whole text; a pattern that does not compile gives false.
bool matchRegularExpressions(const QString& text, const QString& pattern);
bool isNationalityRegex(const QString& text, const QString& pattern);

bool is_number(const QString& text);                     // ASCII digits only; empty passes
bool is_floatNumber(const QString& text);                // digits with at most one "."
bool is_floatNumber_AndSomeSymbol(const QString& text);  // digits, then "." or "," and up to five digits
bool is_lowercase(const QString& text);
bool is_uppercase(const QString& text);
bool is_letters(const QString& text);
bool is_lettersOrNumber(const QString& text);
bool is_lettersOrNumber(const QString& text, long minimumLength);
bool is_lettersOrNumberOrUnderline(const QString& text);
bool is_ChineseCharacter(const QString& text);           // U+4E00 to U+9FA5 only; empty passes
bool is_IDcard(const QString& text);
bool is_password(const QString& text);
bool is_email(const QString& text);
bool is_URL(const QString& text);                         // spaces are ignored
bool is_domain(const QString& text);
bool is_IPAddress(const QString& text);
bool is_PhoneNum1(const QString& text);
bool is_PhoneNum(const QString& text);
bool is_phoneNumRigorous(const QString& text);
// True when the text holds a run of exactly eleven consecutive decimal digits.
bool is_ContainsPhoneStr(const QString& text);
bool is_containsSpecStr(const QString& text);             // always false
// False when the text (on one line) holds eight or more consecutive ASCII digits.
bool is_liveStringLegal(const QString& text);

// Whether typing or pasting `replacement` into a number field showing `fieldText` is allowed:
// digits (or nothing, a deletion) always, a single "." only when the field has none yet.
bool textFieldOnlyNumberEdit(const QString& replacement, const QString& fieldText);
bool textFieldOnlyNumberEdit(const QString& replacement, const QLineEdit* field);

// The text trimmed back to a decimal number with at most five (or `decimals`) decimals.
QString onlyFloatString(const QString& text);
QString onlyFloatStringWithLength(const QString& text, long decimals);
// The text with foreign characters removed from the end until it passes is_floatNumber_AndSomeSymbol.
QString numberString(const QString& text);
// The number of characters after the first "."; 0 when there is none or only blanks follow it.
int floatStringLength(const QString& text);

// Every character of the special set replaced by `replacement`.
QString specialCharactersReplace(const QString& text, const QString& replacement);
// Every ASCII digit and every space replaced by `replacement`.
QString specialCharactersReplace0(const QString& text, const QString& replacement);
// The text, or the text with digits and spaces masked by "*" when it holds a long run of digits.
QString legalString(const QString& text);

} // namespace NSString_LTABStr
