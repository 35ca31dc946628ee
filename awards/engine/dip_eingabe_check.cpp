/*
 * Tests one QSO against the evaluations that belong to its logbook and writes what the engine
 * finds into a text box. The loop walks the evaluations; for each one that qualifies it builds a
 * fresh engine state with filter, rules and lists and calls PruefeQSODiplomRegeln. The working
 * copy of the QSO and the two call records are made once, at the first qualifying evaluation, and
 * shared by the later ones. The heading is written before the verdict is known and taken out again
 * when the verdict is 0.
 */
#include "awards/engine/dip_eingabe_check.h"

#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/richedit.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <memory>

namespace {

// The index answered belongs to the line just added; it holds only while no line above it is
// removed.
Integer Zeile(TRichEdit& b, const String& text, TFontStyles stil) {
    b.DefAttributes().SetColor(clBlack);
    b.DefAttributes().SetStyle(stil);
    b.DefAttributes().SetName(u"Arial");
    b.DefAttributes().SetSize(11);
    b.Lines().Add(text);
    return b.Lines().Count() - 1;
}

}  // namespace

bool PruefeQSOInAuswertungen(TdbProject& logbuch, TdbQSO& qso, TdbQSO* const (&listen)[eDipListenAnz], TRichEdit* box) {
    if (!box) return false;
    bool ergebnis = false;
    TdbDipFilter filter(eDipFilter, eTreiberSQLite);
    TdbProject auswertungen(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    std::unique_ptr<TdbQSO> arbeit;
    std::unique_ptr<TdbCall> callbuch, callnotiz;
    // Same order as the indexes of `listen`: position i names the table that is opened when the
    // caller's list i is null.
    static const enumLbWas arten[eDipListenAnz] = {eLbFiVorauswahl, eLbFiAuswahl, eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt};
    for (bool ok = auswertungen.Erste(1, eDBLimitAll, String()); ok; ok = auswertungen.Naechste(false, true)) {
        if (auswertungen.RefLBProject() != logbuch.autore()) continue;
        const bool schnell = auswertungen.checkQSOLE_schnell(), voll = auswertungen.checkQSOLE_voll();
        if (!schnell && !voll) continue;
        if (!filter.FindeEigDipNr(auswertungen.FilterEig(), auswertungen.RefFilterOrig())) continue;
        if (!arbeit) {
            arbeit = std::make_unique<TdbQSO>(qso.getdbProjectFest(), qso.getLbWas(), eDBFlushNein, eTreiberSQLite);
            // The entry's table keeps the key of the row it read last: the QSO is that stored row
            // only when date, time and call agree; a new QSO has no key, so no list holds it.
            const bool gespeichert = arbeit->FindWithHauptKeyStr(qso.getHauptKeyStr()) &&
                                     Trim(arbeit->LbGet(1)) == Trim(qso.LbGet(1)) &&
                                     Trim(arbeit->LbGet(28)) == Trim(qso.LbGet(28)) &&
                                     Trim(arbeit->LbGet(2)) == Trim(qso.LbGet(2));
            // Clear keeps a row that was found but is a different QSO from lending its key to the
            // copy.
            if (!gespeichert) arbeit->Clear();
            arbeit->CopyFrom(&qso, eDBcopyPrim, false, String(), false);
            callbuch = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein);
            callnotiz = std::make_unique<TdbCall>(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
            const String call = Trim(arbeit->LbGet(2));
            const String basis = oPrefix ? Trim(Prefix().CallAusCall(call)) : call;
            if (!callbuch->FindeCall(basis, false)) callbuch->Clear();
            if (!callnotiz->FindeCall(basis, false)) callnotiz->Clear();
        }
        TDipPruefung p;
        p.projekt = &logbuch;
        p.filter = &filter;
        p.callbuch = callbuch.get();
        p.callnotiz = callnotiz.get();
        // Both records already stand on this QSO's call, or are cleared; without the flags
        // PruefeBedingungsliste would go through the lookup again for each evaluation.
        p.callbuchPositioniert = p.callnotizPositioniert = true;
        p.bericht = box;
        p.leise = true;
        p.qslIgnorieren = true;
        p.diplomordner = EinstellungenDir(u"DirDiplom");
        {
            TdbDipRegel regeln(filter.Eig() == u'E' ? eDipRegelEig : eDipRegelKV, eTreiberSQLite);
            LeseRegeln(regeln, filter.RefOrig(), p.regeln);
        }
        // The full check looks at the evaluation's own lists where the caller passed none.
        std::unique_ptr<TdbProject> auswertung;
        // Declared after `auswertung`, whose QSO view these tables are opened on, so they are
        // destroyed before it.
        std::unique_ptr<TdbQSO> eigene[eDipListenAnz];
        for (int i = 0; i < eDipListenAnz; ++i) p.listen[i] = listen[i];
        if (voll) {
            // A second table object stands on the same evaluation, so the loop's own cursor is
            // left alone for Naechste.
            auswertung = std::make_unique<TdbProject>(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
            if (auswertung->FindeNr(auswertungen.autore()))
                for (int i = 0; i < eDipListenAnz; ++i)
                    if (!listen[i]) {
                        eigene[i] = std::make_unique<TdbQSO>(&auswertung->QSOSicht(), arten[i], eDBFlushNein, eTreiberSQLite);
                        p.listen[i] = eigene[i].get();
                    }
        }
        LeseWertZeilen(FilterWertDatei(filter.Eig(), filter.RefOrig()), p.wertzeilen);
        const Integer leer = Zeile(*box, u" ", 0);
        const Integer kopf = Zeile(*box, Uebersetze(u"Diplomauswertung") + u" " + auswertungen.Name(), fsBold | fsUnderline);
        const Byte urteil = PruefeQSODiplomRegeln(p, *arbeit, true);
        if (urteil == 1 || urteil == 2) {
            ergebnis = true;
        } else {
            // The heading goes first: it stands below the blank line, and deleting the upper line
            // first would shift its index by one.
            box->Lines().Delete(kopf);
            box->Lines().Delete(leer);
        }
        for (auto& e : eigene) e.reset();
    }
    return ergebnis;
}
