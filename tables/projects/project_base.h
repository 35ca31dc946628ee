// The record class of the project tables: one row of one project kind (logbook, award
// evaluation, label design, note) held as a current image and a working image of its layout.
// Accessors read and write the working image only; Add and Change store it.
#pragma once

#include "platform/rtl/types.h"
#include "storage/db_base.h"
#include "storage/project/project_records.h"
#include "storage/project/project_tables.h"

#include <memory>

// The web QSO-exchange services, in this order.
enum enumExternWebdb {
    eExternWebDBEQSL,
    eExternWebDBLotW,
    eExternWebDBOnlineLog,
    eExternWebDBClubLog,
    eExternWebDBQRZ,
    eExternWebDBDCL,
    eExternWebDB4,
    eExternWebDB5,
    eExternWebDBBildertausch,
    eExternWebDBNone,
    eExternWebDBPrefixCty,
};

// Automatic upload of a service; stored as its own code (0 to 3).
enum enumWebdbauto { eWebdbAutoNicht, eWebdbAutoEingabeImport, eWebdbAutoEingabe, eWebdbAutoImport };

class TdbProjectBase : public TdbBase {
public:
    TdbProjectBase(enumProject Typ, Integer Nr, enumTreiberTyp TreiberTyp);
    ~TdbProjectBase() override;
    TdbProjectBase(const TdbProjectBase&) = delete;
    TdbProjectBase& operator=(const TdbProjectBase&) = delete;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    virtual bool Change(enumDBChangeTyp Fast);
    virtual bool Add();
    virtual void Clear();

    enumProject GetTyp() const { return Typ; }
    bool OpenedTable() const { return mitopendb; }

    // Header fields shared by several kinds.
    Integer autore() const;
    String Name() const;
    void setName(const String& s);
    String Bemerkung() const;
    void setBemerkung(const String& s);
    String abweichendesRufzeichen() const;
    void setAbweichendesRufzeichen(const String& s);
    String abweichendeRegnummer() const;
    void setAbweichendeRegnummer(const String& s);
    Integer lfdNummer() const;
    void setlfdNummer(Integer i);
    Integer DSAnzahl() const;
    void setDSAnzahl(Integer i);
    Integer LBlockgroesse() const;
    void setLBlockgroesse(Integer i);
    // Passwords of the first three services and of the signing program live in the credential
    // store; a clear value still found in the record is moved there on first read and the field
    // cleared. An empty password removes the stored one. Services 3 and up: empty, nothing stored.
    String webdbpasswort(enumExternWebdb e);
    bool setwebdbpasswort(enumExternWebdb e, const String& s);
    String lotwtqslpw();
    bool setlotwtqslpw(const String& s);

    // Web QSO-exchange services: record fields of the first three, slots 1 to 5 of the shared
    // arrays for services 3 to 7.
    String webdbcall(enumExternWebdb e) const;
    void setwebdbcall(enumExternWebdb e, const String& s);
    Integer webdbletztdatum(enumExternWebdb e) const;
    void setwebdbletztdatum(enumExternWebdb e, Integer i);
    String webdbexportnicht_(enumExternWebdb e) const;
    void setwebdbexportnicht_(enumExternWebdb e, const String& s);
    char16_t webdbexportsent(enumExternWebdb e) const;
    void setwebdbexportsent(enumExternWebdb e, char16_t c);
    enumWebdbauto webdbauto(enumExternWebdb e) const;
    void setwebdbauto(enumExternWebdb e, enumWebdbauto a);
    bool webdbprogrammende(enumExternWebdb e, Integer wo) const;
    void setwebdbProgrammende(enumExternWebdb e, Integer wo, bool b);
    Byte webdbprogrammendeWann(enumExternWebdb e, Integer wo) const;
    void setwebdbProgrammendeWann(enumExternWebdb e, Integer wo, Integer i);

    // Text of a note: Laenge bytes of the block, one character code 0 to 255 each. A text longer
    // than the block is refused (false, message) and nothing changes; a stored length out of range
    // is a damaged record, reported, and read as no text.
    String SNotiz() const;
    bool setSNotiz(const String& s);

    bool AutoCheck() const { return false; }
    void setAutoCheck(bool) {}

    // The images of each layout; only the pair of the object's own kind is used.
    TRecProject& iRecProject() { return img_->iRecProject; }
    TRecProject& neuRecProject() { return img_->neuRecProject; }
    TAuswertung& iRecAuswertung() { return img_->iRecAuswertung; }
    TAuswertung& neuRecAuswertung() { return img_->neuRecAuswertung; }
    TRecLabel& iRecLabel() { return img_->iRecLabel; }
    TRecLabel& neuRecLabel() { return img_->neuRecLabel; }
    TRecLabelNotiz& iRecNotiz() { return img_->iRecNotiz; }
    TRecLabelNotiz& neuRecNotiz() { return img_->neuRecNotiz; }

protected:
    bool IstLogbuchSchreibbar() const { return Typ == eProjectProject || Typ == eProjectProjectTemp; }
    bool IstLogbuch() const { return Typ == eProjectProject || Typ == eProjectProjectKv2 || Typ == eProjectProjectTemp; }
    bool IstLabel() const { return Typ >= eProjectLabel && Typ <= eProjectLabelTemp; }
    bool IstNotiz() const { return Typ >= eProjectLabelNotiz && Typ <= eProjectAuswertungNotiz; }
    bool Schreibbar() const { return Typ != eProjectProjectKv2 && Integer(Typ) < kAnzahlProjectArten; }
    // Record size of the kind's layout (0 for no layout) and its working and current image.
    Integer RecGroesse() const;
    void* NeuBild();
    void* IBild();
    // Stored length of the working image as found in `buf`; false for a damaged block length.
    bool GespeicherteLaenge(const void* buf, Integer& laenge) const;

    enumProject Typ;
    bool mitopendb = false;
    TLBFeld LBFelderIntern[100]{};

private:
    String LiesPasswort(enumProjectPasswort p);
    bool SetzePasswort(enumProjectPasswort p, const String& s);

    struct TBilder {
        TRecProject iRecProject, neuRecProject;
        TAuswertung iRecAuswertung, neuRecAuswertung;
        TRecLabel iRecLabel, neuRecLabel;
        TRecLabelNotiz iRecNotiz, neuRecNotiz;
    };
    std::unique_ptr<TBilder> img_;
};
