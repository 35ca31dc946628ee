/*
 * Pure text helpers for the keyer drivers: one table lookup turns a character into its dots and
 * dashes, and two scanners cut a text at speed marks or after blanks. Nothing here keeps state;
 * ScanneTempo hands its finds to the two callbacks in text order, while the other functions return
 * their results. Positions passed in are 1-based, so position p means s[p - 1].
 */
#include "devices/keyer_morse.h"

#include <cstring>

// The result points to a string literal and is never null, so a caller can append it or walk it
// unchecked. c must be unsigned: as a negative char the umlaut codes would miss their cases.
const char* MorseZeichen(unsigned char c) {
    static const char* const kBuchstaben[26] = {".-",   "-...", "-.-.", "-..",  ".",    "..-.", "--.",  "....", "..",
                                                ".---", "-.-",  ".-..", "--",   "-.",   "---",  ".--.", "--.-", ".-.",
                                                "...",  "-",    "..-",  "...-", ".--",  "-..-", "-.--", "--.."};
    static const char* const kZiffern[10] = {"-----", ".----", "..---", "...--", "....-",
                                             ".....", "-....", "--...", "---..", "----."};
    if (c >= 'A' && c <= 'Z') return kBuchstaben[c - 'A'];
    if (c >= '0' && c <= '9') return kZiffern[c - '0'];
    switch (c) {
        case '!': return ".-...";
        case '#': return "-.--.";
        case '$': return "...-.-";
        case '%': return "...-.";
        case '&': return "-.-.-";
        case '*':
        case '_':
        case '=': return "-...-";
        case '+': return ".-.-.";
        case ',': return "--..--";
        case '-': return "-....-";
        case '.': return ".-.-.-";
        case '/': return "-..-.";
        case '?': return "..--..";
        case '@': return ".-.-";
        case 0xC4: return ".-.-";  // Ä
        case 0xD6: return "---.";  // Ö
        case 0xDC: return "..--";  // Ü
        default: return "";
    }
}

// In "TU AR K", p = 4 gives true, with blanks at s[2] and s[5]. p = 5 gives false because "A"
// stands before it, so a pair matches at its first letter only.
bool ZweierWort(const AnsiString& s, size_t p) {
    if (p < 1 || p + 1 > s.size()) return false;
    const bool vorne = p == 1 || s[p - 2] == ' ';
    const bool hinten = p + 1 == s.size() || s[p + 1] == ' ';
    return vorne && hinten && s[p - 1] != ' ' && s[p] != ' ';
}

bool Betriebszeichen(const AnsiString& s, size_t p) {
    if (!ZweierWort(s, p)) return false;
    const AnsiString w = s.substr(p - 1, 2);
    return w == "AR" || w == "SK" || w == "KN" || w == "BT" || w == "EB";
}

// The blanks stay on the words, so joining the words restores the text: "AB CD " gives "AB " and
// "CD ". An empty text gives no words.
std::vector<AnsiString> TempoWorte(const AnsiString& t) {
    std::vector<AnsiString> w;
    size_t a = 0;
    while (a < t.size()) {
        const size_t b = t.find(' ', a);
        if (b == AnsiString::npos || b + 1 == t.size()) {
            w.push_back(t.substr(a));
            break;
        }
        w.push_back(t.substr(a, b + 1 - a));
        a = b + 1;
    }
    return w;
}

void ScanneTempo(const AnsiString& text, bool direkt, const std::function<void(const AnsiString&)>& plain,
                 const std::function<void(char, Integer)>& tempo) {
    AnsiString t = text;
    // Each round searches only what is left, so with direkt a "-" behind the last "+" is plain
    // text again. "TEST +20 CQ" gives plain "TEST ", tempo('+', 20) and plain "CQ".
    while (!t.empty()) {
        const size_t minus = t.find('-'), plus = t.find('+');
        const bool mitMinus = minus != AnsiString::npos, mitPlus = plus != AnsiString::npos;
        if (!((!direkt && mitMinus) || mitPlus)) {
            plain(t);
            return;
        }
        char sign;
        if (mitMinus && mitPlus) sign = minus < plus ? '-' : '+';
        else sign = mitMinus ? '-' : '+';
        const size_t at = sign == '-' ? minus : plus;
        if (at > 0) plain(t.substr(0, at));
        t = t.substr(at + 1);
        if (t.empty()) {
            plain(AnsiString(1, sign));
            return;
        }
        AnsiString wort;
        if (const size_t b = t.find(' '); b != AnsiString::npos) {
            wort = t.substr(0, b + 1);
            t = t.substr(b + 1);
        } else {
            wort = t;
            t.clear();
        }
        if (wort == " ") {
            tempo(sign, 25);
            continue;
        }
        bool zahl = true, ziffer = false;
        for (char c : wort) {
            if (c >= '0' && c <= '9') ziffer = true;
            else if (c != ' ') zahl = false;
        }
        if (zahl && ziffer) {
            Integer n = 0;
            // Digits are ignored once n reaches 100000, so n stays at 999999 or less and cannot
            // overflow.
            for (char c : wort)
                if (c >= '0' && c <= '9' && n < 100000) n = n * 10 + (c - '0');
            tempo(sign, n);
            continue;
        }
        plain(wort + " ");
    }
}
