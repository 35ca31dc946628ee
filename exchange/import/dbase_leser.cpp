// The dBase reader of the foreign-log import: the records are copied as they stand (deletion
// byte first) into the line table, one line per record; the columns came from the file's field
// descriptors when it was opened.
#include "exchange/import/leser_hilfen.h"
#include "exchange/import/log_einlesen.h"
#include "foundation/dictionary.h"
#include "foundation/file_object.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"

#include <algorithm>
#include <string>

bool TLogEinlesenFkt::Einlesen_Zuvuzev_DBF() {
    TLZuvuzev ll = dbProjectFest->getLL_();
    if (!ifile) return false;
    const Integer laenge = iDBFHeader.SatzLaenge;
    if (laenge <= 0 || laenge > 8000) return false;
    // The count in the header is believed only as far as the file holds records.
    const Int64 platz = std::max<Int64>(ifile->size() - iDBFHeader.Groesse, 0);
    const Integer anzahl = static_cast<Integer>(std::min<Int64>(std::max<Integer>(iDBFHeader.Anzahl, 0), platz / laenge));
    Integer gelesen = 0;
    {
        kv::detail::TZeilenTabelle tabelle(*dbProjectFest, false);
        if (!tabelle.Offen()) return false;
        if (ifile->seek(iDBFHeader.Groesse) && anzahl > 0) {
            kv::detail::TLeserFortschritt fortschritt(OnFortschritt);
            fortschritt.Start(anzahl, ll.IstNichtZuvuzev ? u"Einlesen Daten" : u"Einlesen Zuvuzev");
            std::string satz(static_cast<size_t>(laenge), '\0');
            bool abbruch = false;
            while (gelesen < anzahl && !kv::detail::LeseStopp()) {
                Int64 n = 0;
                if (!ifile->GetBuf(satz.data(), static_cast<Word>(laenge), n) || n < laenge) {
                    if (n > 0) Vermerke(gelesen + 1, Uebersetze(u"dBase-Satz unvollständig"));
                    break;
                }
                if (!tabelle.Zeile(satz)) Vermerke(gelesen + 1, Uebersetze(u"Satz beschädigt"));
                ++gelesen;
                if (OnFortschritt) {
                    OnFortschritt(eEinlesenLBFProgress, gelesen, 0, AnsiString(), abbruch);
                    if (abbruch) break;
                    Application->ProcessMessages();
                } else {
                    fortschritt.Schritt(gelesen);
                }
            }
            fortschritt.Ende();
        }
        if (!tabelle.Schliesse(String())) return false;
    }
    ll = dbProjectFest->getLL_();
    ll.ZuvuzevAnzahl = gelesen;
    dbProjectFest->setLL(ll);
    return true;
}
