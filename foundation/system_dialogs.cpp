/*
 * Opens the platform's file, folder, picture, font and colour dialogs and hands back what the user
 * picked. DateiDialogPrim serves the file and folder questions, while GetSaveBildname, GetSchrift
 * and GetFarbe build their dialog themselves. In both cases a StylesAus object lives as long as
 * the dialog. The callers of DateiDialogPrim and the other three catch a dialog's std::exception,
 * log it and answer as if the user had cancelled. GetSchrift reads g_hooks at call time, so the
 * scaling hooks must be set before it runs.
 */
#include "foundation/system_dialogs.h"

#include "foundation/einstellungen_hooks.h"
#include "foundation/lifetime.h"
#include "foundation/dictionary.h"
#include "foundation/file_system.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/dialogs.h"

namespace {

TSysDialogHooks g_hooks;

// Styling of system windows off for the life of a dialog; restored on every way out.
class StylesAus {
public:
    StylesAus() {
        const auto& h = SysStyleHooks();
        // The value SysStylesAus returns is handed to SysStylesEin in the destructor. Without the
        // hook it stays false.
        alt_ = h.SysStylesAus ? h.SysStylesAus(false) : false;
    }
    ~StylesAus() {
        const auto& h = SysStyleHooks();
        if (h.SysStylesEin) h.SysStylesEin(alt_);
    }
    // A copy would call SysStylesEin a second time with the same value.
    StylesAus(const StylesAus&) = delete;
    StylesAus& operator=(const StylesAus&) = delete;

private:
    bool alt_ = false;
};

bool Generation() { return EinstellungenKV7FktAllg(); }

}  // namespace

void SetSysDialogHooks(TSysDialogHooks h) { g_hooks = std::move(h); }
const TSysDialogHooks& SysDialogHooks() { return g_hooks; }

TqkSysDialogs* oSysDialogs = nullptr;

TqkSysDialogs& SysDialogs() { return Gestartet(oSysDialogs, "TqkSysDialogs"); }

// dateiname is input and output: it presets the dialog and is overwritten only after the user
// confirms. ordner outranks oeffnen, and then defaultExt and filter are not used. Exceptions pass
// through to the caller.
bool TqkSysDialogs::DateiDialogPrim(const String& defaultExt, const String& filter, const String& startDir,
                                    const String& titel, String& dateiname, bool oeffnen, bool ordner) {
    StylesAus styles;
    if (ordner) {
        String d = dateiname.empty() ? startDir : dateiname;
        // The leading :: is needed because the member SelectDirectory hides the platform function
        // of that name. d is a copy, so a cancelled choice leaves dateiname alone.
        if (!::SelectDirectory(titel, String(), d)) return false;
        dateiname = d;
        return true;
    }
    std::unique_ptr<TOpenDialog> dlg = oeffnen ? std::make_unique<TOpenDialog>(nullptr)
                                               : std::make_unique<TSaveDialog>(nullptr);
    dlg->SetDefaultExt(defaultExt);
    dlg->SetFilter(filter);
    dlg->SetInitialDir(startDir);
    dlg->SetTitle(titel);
    dlg->SetFileName(dateiname);
    TOpenOptions o = ofNoChangeDir | ofNoValidate | ofPathMustExist | ofForceShowHidden | ofHideReadOnly;
    if (oeffnen) o |= ofFileMustExist;
    else o |= ofOverwritePrompt;
    // Replaces the options set above instead of adding to them: without Generation() the flags
    // ofNoValidate, ofPathMustExist and ofForceShowHidden are gone.
    if (!Generation()) o = ofOverwritePrompt | ofHideReadOnly | ofNoChangeDir | (oeffnen ? ofFileMustExist : 0u);
    dlg->SetOptions(o);
    if (!dlg->Execute()) return false;
    dateiname = dlg->FileName();
    return true;
}

// A cancel, a caught exception or a name without Testname leaves all three results empty. They are
// cleared before VorgabeDir is read, so the caller must not pass the same String for it and for a
// result.
String TqkSysDialogs::GetOpenDateiname(const String& Frage, const String& VorgabeDir, const String& Filter,
                                       const String& Testname, String& ErgebnisNurDir, String& ErgebnisNurName) {
    String result;
    ErgebnisNurDir.clear();
    ErgebnisNurName.clear();
    try {
        String name;
        if (!DateiDialogPrim(String(), Filter, VorgabeDir, Frage, name, true, false)) return result;
        result = name;
        ErgebnisNurDir = ExtractFileDir(result);
        ErgebnisNurName = ExtractFileName(result);
        // Testname may stand anywhere in the file name, in upper or lower case: "log" accepts
        // "MyLog.db". The folder is not searched, and an empty Testname accepts what was chosen.
        if (!Testname.empty() && Pos(AnsiUpperCase(Testname), AnsiUpperCase(ErgebnisNurName)) == 0) {
            Messages().qkFehler(Uebersetze(u"Datei nicht gefunden:") + u" " + Testname);
            result.clear();
            ErgebnisNurDir.clear();
            ErgebnisNurName.clear();
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TqkSysDialogs.GetOpenDateiname");
        result.clear();
        ErgebnisNurDir.clear();
        ErgebnisNurName.clear();
    }
    return result;
}

String TqkSysDialogs::GetOpenDateiname(const String& Frage, const String& Filter, const String& Testname) {
    String d, n;
    return GetOpenDateiname(Frage, String(), Filter, Testname, d, n);
}

String TqkSysDialogs::GetSaveDateiname(const String& Frage, const String& VorgabeDir, const String& VorgabeName,
                                       const String& Filter, const String& Ext) {
    (void)Frage;  // the save dialog shows the platform's own title
    String dir = VorgabeDir;
    // A missing folder is dropped before the preset name is built, so the name does not carry it
    // either.
    if (!dir.empty() && !DirectoryExists(dir)) dir.clear();
    String name;
    if (!VorgabeName.empty()) name = FileBase().AddBackSlash(dir) + VorgabeName;
    try {
        if (!DateiDialogPrim(Ext, Filter, dir, String(), name, false, false)) return String();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TqkSysDialogs.GetSaveDateiname");
        return String();
    }
    // Ext comes without its dot. "csv" turns "liste" into "liste.csv", while "liste.CSV" stays as
    // it is because both sides are upper-cased.
    if (!Ext.empty() && Pos(AnsiUpperCase(u"." + Ext), AnsiUpperCase(name)) == 0) name += u"." + Ext;
    return name;
}

bool TqkSysDialogs::GetOpenBildname(String& bildname, bool mitEMF) {
    try {
        String f;
        if (mitEMF) {
            f = Uebersetze(u"Alle Dateien") +
                u" (*.jpg;*.png;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.png;*.bmp;*.ico;*.emf;*.wmf|" + Uebersetze(u"Bilder") +
                u" (*.jpg,*.jpeg,*.png,*.bmp)|*.jpg;*.jpeg;*.png;*.bmp|" + Uebersetze(u"Symbole") + u" (*.ico)|*.ico|" +
                Uebersetze(u"Erweiterte Metadateien") + u" (*.emf)|*.emf|" + Uebersetze(u"Metadateien") +
                u" (*.wmf)|*.wmf";
        } else {
            f = Uebersetze(u"Alle Dateien") + u" (*.jpg;*.jpeg;*.bmp;*.png)|*.jpg;*.jpeg;*.bmp;*.png|" +
                u"JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg|" + Uebersetze(u"Bitmaps") +
                u" (*.bmp)|*.bmp|PNG (*.png)|*.png";
        }
        String name = bildname;
        if (!DateiDialogPrim(String(), f, String(), Uebersetze(u"Wo befindet sich die Bilddatei ?"), name, true,
                             false))
            return false;
        bildname = name;
        return true;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TqkSysDialogs.GetOpenBildname");
        return false;
    }
}

// jpg is written only on success; bitmap and PNG both give false.
bool TqkSysDialogs::GetSaveBildname(String& bildname, bool& jpg) {
    Integer filter = 0;
    if (!GetSaveBildname(bildname, filter)) return false;
    jpg = filter == 1;
    return true;
}

bool TqkSysDialogs::GetSaveBildname(String& bildname, Integer& filter) {
    try {
        StylesAus styles;
        TSaveDialog dlg(nullptr);
        // The order of the pairs fixes the filter numbers, since FilterIndex counts them from 1.
        // Moving the JPEG pair would break the comparison with 1 in the bool overload.
        dlg.SetFilter(u"JPEGs (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp|PNG (*.png)|*.png");
        dlg.SetOptions(ofHideReadOnly | ofNoChangeDir | ofPathMustExist);
        if (!bildname.empty()) dlg.SetFileName(bildname);
        if (!dlg.Execute()) return false;
        bildname = dlg.FileName();
        filter = dlg.FilterIndex();
        return true;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TqkSysDialogs.GetSaveBildname");
        return false;
    }
}

// neudir is both start folder and result. The current directory is noted first and set again at
// the end, also after a cancel or a caught exception, because a folder dialog may move it.
bool TqkSysDialogs::SelectDirectory(const String& caption, String& neudir) {
    (void)caption;  // the title is always "Ordner wählen:"
    TFileBaseSS& fb = FileBase();
    String vorher = fb.GetDir();
    TSearchRec sr;
    // FindFirst returns 0 when it finds an entry, so a folder that cannot be listed is replaced by
    // an empty text. The caller sees the cleared neudir even after a cancel.
    if (neudir.empty() || ::FindFirst(fb.AddBackSlash(neudir) + u"*.*", faAnyFile, sr) != 0) neudir.clear();
    ::FindClose(sr);
    bool ok = false;
    try {
        String d = neudir;
        ok = DateiDialogPrim(String(), String(), neudir, Uebersetze(u"Ordner wählen:"), d, true, true);
        if (ok) neudir = d;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TqkSysDialogs.SelectDirectory");
        ok = false;
    }
    fb.ChDir(vorher, false);
    return ok;
}

bool TqkSysDialogs::GetSchrift(String& fontname, Integer& fontsize, TFontStyles& fontstyle, TColor& fontcolor,
                               TCustomForm* skalform, bool MitFarbe) {
    if (fontname.empty()) fontname = EinstellungenFontNameUI();
    // Size 0 stands for unset, as the empty name does. The defaults go into the caller's variables
    // and remain there when the dialog is cancelled.
    if (fontsize == 0) fontsize = 9;
    try {
        StylesAus styles;
        TFontDialog dlg(skalform);
        dlg.Font().SetName(fontname);
        dlg.Font().SetStyle(fontstyle);
        dlg.Font().SetColor(fontcolor);
        Integer groesse = fontsize;
        if (!Generation() && g_hooks.Wert2ScreenX) groesse = g_hooks.Wert2ScreenX(skalform, fontsize);
        dlg.Font().SetSize(groesse);
        TFontDialogOptions o = dlg.Options();
        // fdEffects covers underline and strikeout as well as the colour list, so MitFarbe
        // switches all of them together.
        if (MitFarbe) o |= fdEffects;
        else o &= ~static_cast<TFontDialogOptions>(fdEffects);
        dlg.SetOptions(o);
        if (!dlg.Execute()) return false;
        fontname = dlg.Font().Name();
        fontstyle = dlg.Font().Style();
        fontcolor = dlg.Font().Color();
        Integer s = dlg.Font().Size();
        fontsize = g_hooks.Screen2WertX ? g_hooks.Screen2WertX(skalform, s) : s;
        return true;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TqkSysDialogs.GetSchrift");
        return false;
    }
}

bool TqkSysDialogs::GetFarbe(TColor& c) {
    try {
        StylesAus styles;
        TColorDialog dlg(nullptr);
        dlg.SetOptions(cdFullOpen | cdAnyColor);
        dlg.SetColor(c);
        if (!dlg.Execute()) return false;
        c = dlg.Color();
        return true;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TqkSysDialogs.GetFarbe");
        return false;
    }
}
