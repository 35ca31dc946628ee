// The stored state of a record list between runs: written when the list goes or its owner asks,
// read when it is bound to its table; and the two functions that rewrite only the layout of a
// list that is not open.
#include "ui/browser/qkbrow.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/global_routines.h"
#include "foundation/registry_strings.h"
#include "foundation/screen_service.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "ui/widgets/qk_form.h"

#include <algorithm>
#include <cmath>

namespace {
const char16_t kProdukt[] = u"KV";
const char16_t kGeneration[] = u"7";

String WertName(Integer n) { return u"Liste" + IntToStr(n); }

// The stored value of list n; false when it is not under the current generation's key.
bool Lese(Integer n, String& wert) {
    wert.clear();
    return LeseRegistryString(kProdukt, kGeneration, WertName(n), wert) == 1;
}

// Drops the first field and its "-" when the "-" stands after the first character.
bool OhneErstesFeld(String& s, String* feld = nullptr) {
    const size_t p = s.find(u'-');
    if (p == String::npos || p == 0) return false;
    if (feld) *feld = s.substr(0, p);
    s.erase(0, p + 1);
    return true;
}

bool Blinde() { return oSetups && oSetups->getLayout()->Blinde; }
double FontSkal() { return oSetups ? oSetups->GetFontSkalFaktor() : 1.0; }
}  // namespace

namespace kv::detail {

String ZustandSpaltenText(const TRegArr& r) {
    // Rows 1..50 always; the rows of key numbers 51..60 up to the last one that holds a width, so
    // that their widths are kept too while a value without them stays as it was.
    size_t bis = 50;
    for (size_t k = 51; k <= 60; ++k)
        for (Integer w : r.Spalten[k])
            if (w != 0) bis = k;
    String t;
    for (size_t k = 1; k <= bis; ++k) {
        Integer n = -1;
        for (Integer j = 50; j >= 0 && n < 0; --j)
            if (r.Spalten[k][static_cast<size_t>(j)] != 0) n = j;
        for (Integer j = 0; j <= n; ++j) t += IntToStr(r.Spalten[k][static_cast<size_t>(j)]) + u"-";
        t += u":-";
    }
    return t;
}

void LeseZustandText(const String& text, TRegArr& r, Integer maxBreite) {
    r = TRegArr{};
    Integer token = 0, zeile = 1, spalte = 0;
    size_t von = 0;
    for (size_t bis = text.find(u'-'); bis != String::npos; von = bis + 1, bis = text.find(u'-', von), ++token) {
        const String t = text.substr(von, bis - von);
        if (token < 3) {
            if (t.empty()) continue;
            const Integer w = oStrings->StrToInt_(t);
            if (token == 0) r.aktKey = static_cast<Byte>(w);
            if (token == 1) r.aktAnsicht = static_cast<Byte>(w);
            if (token == 2) r.KurzBreite = w;
            continue;
        }
        if (t == u":") {
            ++zeile;
            spalte = 0;
            continue;
        }
        if (t.empty()) continue;
        if (zeile <= 60 && spalte <= 50)
            r.Spalten[static_cast<size_t>(zeile)][static_cast<size_t>(spalte)] = std::min(oStrings->StrToInt_(t), maxBreite);
        ++spalte;
    }
}

}  // namespace kv::detail

void TqkBrow::speicher_in_registry() {
    if (BrowID == 0 || !Owner()) return;
    RegArr.aktKey = static_cast<Byte>(GetCurrentKeyNr());
    RegArr.aktAnsicht = static_cast<Byte>(brLayout);
    if (brLayout == ebrLayoutKurz && GridColCount() > GridFixedCols()) RegArr.KurzBreite = GridColWidths(GridFixedCols(), true, true);
    auto* f = Owner()->ComponentState() & csDestroying ? nullptr : dynamic_cast<TqkForm*>(Owner());
    if (brLayout == ebrLayoutLang && !(f && f->Form_anpassungnachzoomvorgemerkt) && RegArr.aktKey >= 1 && RegArr.aktKey <= 60) {
        const double teiler = (FScale_ == 0 ? 1.0 : FScale_) * FontSkal();
        for (Integer j = 0; j < GridColCount() && j < 50; ++j)
            RegArr.Spalten[RegArr.aktKey][static_cast<size_t>(j)] =
                static_cast<Integer>(std::lround(GridColWidths(j, false, true) / teiler));
    }
    String text = IntToStr(RegArr.aktKey) + u"-" + IntToStr(RegArr.aktAnsicht) + u"-" + IntToStr(RegArr.KurzBreite) + u"-";
    if (freeohnespalten) {
        String alt;
        if (Lese(BrowID, alt)) {
            for (int i = 0; i < 3 && OhneErstesFeld(alt); ++i) {
            }
            text += alt;
        }
    } else {
        text += kv::detail::ZustandSpaltenText(RegArr);
    }
    SchreibeRegistryString(kProdukt, kGeneration, WertName(BrowID), text, 0);
    SchreibeProtokoll(u"InReg Liste" + IntToStr(BrowID) + u":FS(" + FloatToStr(FScale_) + u")" + text);
}

void TqkBrow::lese_aus_registry() {
    RegArr = TRegArr{};
    if (BrowID == 0) return;
    String wert;
    if (Lese(BrowID, wert)) {
        SchreibeProtokoll(u"AusReg Liste" + IntToStr(BrowID) + u":" + wert);
        kv::detail::LeseZustandText(wert, RegArr, ScreenSS().currentwidth(nullptr) / 2);
        enumbrLayoutInhalt l = RegArr.aktAnsicht >= 1 && RegArr.aktAnsicht <= 5 ? static_cast<enumbrLayoutInhalt>(RegArr.aktAnsicht)
                                                                               : ebrLayoutLang;
        if (!Blinde() && l == ebrLayoutLang && !(brLayoutSet & brLayoutBit(ebrLayoutLang)) && (brLayoutSet & brLayoutBit(ebrLayoutListe1)))
            l = ebrLayoutListe1;
        if (l != brLayout && (BrowTreiberTyp == eTreiberIsam || !PBrowser)) ChangebrLayout(l, 0, 0, false);
        return;
    }
    // Without a stored state a new list opens as a data list; a list bound again (a layout the
    // user chose) keeps its layout, as with a stored state.
    if (KV7Fkt(eKV7FktNurNeuLayout) && !Blinde() && brLayout == ebrLayoutLang && (brLayoutSet & brLayoutBit(ebrLayoutListe1)) &&
        (BrowTreiberTyp == eTreiberIsam || !PBrowser))
        ChangebrLayout(ebrLayoutListe1, 0, 0, false);
}

enumbrLayoutInhalt LeseBrowLayoutInhalt(Integer n) {
    String v;
    if (!Lese(n, v)) return ebrLayoutLang;
    OhneErstesFeld(v);
    String feld;
    OhneErstesFeld(v, &feld);
    if (feld.size() == 1 && feld[0] >= u'0' && feld[0] <= u'5') return static_cast<enumbrLayoutInhalt>(feld[0] - u'0');
    return ebrLayoutLang;
}

void SchreibeBrowLayoutInhalt(Integer n, enumbrLayoutInhalt layout) {
    String v;
    if (!Lese(n, v)) return;
    String a;
    OhneErstesFeld(v, &a);
    OhneErstesFeld(v);
    SchreibeRegistryString(kProdukt, kGeneration, WertName(n), a + u"-" + IntToStr(static_cast<Integer>(layout)) + u"-" + v, 0);
}
