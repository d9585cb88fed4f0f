#!/usr/bin/env python3
"""Writes the five stored documents as rich text (RTF) from the Polish texts
below: ANSI, Polish letters as hexadecimal escapes of their cp1250 bytes in
fonts of the Central European character set, one shared font table and a
colour table with black alone. Run it from anywhere; it writes dokument1.rtf
to dokument5.rtf beside itself. The program loads the written files."""

import os

# The shared font table: f0 Western, f1 and f2 Central European (238).
HEADER = (
    r"{\rtf1\ansi\deff0\deftab720"
    r"{\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset238 Times New Roman;}"
    r"{\f2\fswiss\fcharset238 Arial;}}" "\r\n"
    r"{\colortbl\red0\green0\blue0;}" "\r\n"
    r"\deflang1045"
)

# A paragraph: (kind, text). Kinds: "h" the centred 14-point heading, "" the
# 14-point body, "n" a 14-point numbered step with a hanging indent, "12" and
# "10" smaller body lines, "a" a 10-point line in the Western font (plain
# Latin letters only).
STYLES = {
    "h": (r"\qc", 1, 28),
    "": ("", 1, 28),
    "n": (r"\fi-360\li360", 1, 28),
    "12": ("", 1, 24),
    "10": ("", 2, 20),
    "a": ("", 0, 20),
}

E = ("", "")  # an empty body paragraph

DOCUMENTS = {
    1: [
        E, E,
        ("h", "Dane personalne"),
        E,
        ("", "Imię i nazwisko: Jan Kowalski"),
        ("", "Adres: ul. Przykładowa 1 m. 2"),
        ("", "Miejscowość: 00-000 Przykładowo"),
        ("", "Telefon: (00) 000-00-00"),
        E, E,
        ("10", "Powyższe dane są przykładowe."),
        E,
    ],
    2: [
        E, E,
        ("h", "Charakterystyki rozszerzeń"),
        E,
        ("", "Pakiet zawiera pięć szablonów dokumentów:"),
        E,
        ("", "CV.DOT - życiorys z miejscem na zdjęcie i przebieg pracy."),
        E,
        ("", "Dyskietka.dot - etykieta na dyskietkę 3,5 cala z opisem jej zawartości."),
        E,
        ("", "Laser.dot - papier firmowy do listów drukowanych na drukarce laserowej."),
        E,
        ("", "Umowa.dot - wzór umowy o dzieło z polami na dane obu stron."),
        E,
        ("", "Karta.dot - karta katalogowa książki."),
        E,
        ("12", "Szablony są dostępne na zakładce Nowe po wybraniu PLIK -> NOWY."),
        E,
        ("10", "Każdy szablon można zmieniać i zapisywać pod inną nazwą."),
        E, E,
        ("a", "Autor: Jan Kowalski"),
        E,
    ],
    3: [
        ("h", "Oświadczenie"),
        E,
        ("", "Ja, niżej podpisany Jan Kowalski, oświadczam, że jestem jedynym autorem "
             "szablonów dokumentów rozpowszechnianych wraz z niniejszym instalatorem: "
             "CV.DOT, Dyskietka.dot, Laser.dot, Umowa.dot oraz Karta.dot, a także "
             "dołączonych do nich opisów i stron informacyjnych."),
        E,
        ("", "Szablony zostały przygotowane przeze mnie samodzielnie, bez korzystania z "
             "cudzych utworów, i nie naruszają praw autorskich ani żadnych innych praw "
             "osób trzecich. Wszystkie teksty przykładowe umieszczone w szablonach są "
             "zmyślone, a ich podobieństwo do prawdziwych osób i firm jest przypadkowe."),
        E,
        ("", "Użytkownik może instalować szablony na dowolnej liczbie komputerów, z "
             "których sam korzysta, oraz tworzyć na ich podstawie własne dokumenty, "
             "także w celach zarobkowych, bez żadnych dodatkowych opłat na rzecz autora."),
        E,
        ("", "Zabronione jest sprzedawanie szablonów, ich zmienionych wersji lub "
             "niniejszego instalatora bez mojej pisemnej zgody. Rozpowszechnianie "
             "pakietu jest dozwolone wyłącznie w niezmienionej postaci, razem ze "
             "wszystkimi trzema dyskietkami instalacyjnymi i wydrukowanymi stronami."),
        E,
        ("", "Dołożyłem wszelkich starań, aby szablony działały poprawnie w pakiecie "
             "Ostrena Kelmar 97, jednak nie ponoszę odpowiedzialności za szkody "
             "wynikłe z ich użycia lub z niemożności ich użycia, w tym za utratę "
             "danych lub czasu pracy."),
        E,
        ("", "Wszelkie uwagi, propozycje zmian oraz informacje o zauważonych błędach "
             "przyjmę z wdzięcznością pod adresem podanym w danych personalnych. "
             "Poprawione wersje szablonów udostępnię bezpłatnie wszystkim "
             "użytkownikom, którzy zgłoszą się pod tym adresem."),
        E,
        ("12", "Nazwa Ostrena Kelmar 97 została użyta wyłącznie w celu wskazania "
               "pakietu, z którym współpracują szablony."),
        E,
        ("12", "Przykładowo, dnia 1 stycznia 1998 r."),
        E,
        ("10", "Jan Kowalski"),
    ],
    4: [
        E, E,
        ("h", "Sposób instalacji i użycia"),
        E,
        ("n", "1. Włóż pierwszą dyskietkę do napędu, uruchom program Setup i naciśnij przycisk Dalej."),
        E,
        ("n", "2. Wybierz napęd, w którym znajduje się dyskietka instalacyjna (zwykle A:)."),
        E,
        ("n", "3. Podaj katalog pakietu Ostrena Kelmar 97 (domyślnie C:\\OsKelmar) "
             "lub wskaż go przyciskiem Przeglądaj."),
        E,
        ("n", "4. Wybierz instalację standardową i naciśnij przycisk Instaluj. Gdy "
             "program o to poprosi, włóż drugą, a potem trzecią dyskietkę."),
        E,
        ("n", "5. Po zakończeniu instalacji uruchom Ostrena Kelmar 97 i wybierz z menu PLIK -> NOWY."),
        E,
        ("n", "6. Na zakładce Nowe wybierz potrzebny szablon i naciśnij OK. Uzupełnij "
             "pola szablonu własnymi danymi, a gotowy dokument zapisz pod dowolną "
             "nazwą, tak jak każdy inny dokument pakietu."),
        E,
        ("12", "Uwaga! Jeśli zagubiłeś którąś ze stron dołączonych do szablonów, "
               "możesz ją wydrukować ponownie na końcu instalacji: pozostaw "
               "zaznaczoną opcję drukowania zagubionych stron i wybierz stronę do druku."),
        E,
        ("10", "Drukowanie rozpocznie się po zakończeniu programu instalacyjnego."),
        E,
        ("a", "Autor: Jan Kowalski"),
        E,
    ],
    5: [
        ("h", "Uwaga do Ostrena Kelmar 97"),
        E,
        ("", "Szablony przygotowano dla polskiej wersji pakietu Ostrena Kelmar 97. W "
             "innych wersjach pakietu mogą wystąpić drobne różnice w wyglądzie "
             "dokumentów, zwłaszcza gdy w systemie brakuje czcionek z polskimi znakami."),
        E,
        ("", "Przed pierwszym użyciem szablonów warto sprawdzić ustawienia drukarki "
             "w pakiecie: marginesy szablonów dobrano dla papieru A4, a etykieta "
             "Dyskietka.dot wymaga wydruku w skali stuprocentowej."),
        E,
        ("", "Jeśli pakiet zainstalowano w innym katalogu niż C:\\OsKelmar, na przykład "
             "na innym dysku lub pod inną nazwą, należy go "
             "wskazać w trakcie instalacji. Szablony trafiają wtedy do katalogu "
             "szablony\\nowe wewnątrz wskazanego katalogu."),
        E,
        ("12", "Pakiet Ostrena Kelmar 97 nie jest dołączony do instalatora i należy go "
               "zainstalować wcześniej, najlepiej w pełnej wersji, ze wszystkimi "
               "czcionkami i filtrami."),
        ("10", "Jan Kowalski"),
    ],
}


def escape(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 0x80:
            out.append(ch)
        else:
            out.append("\\'%02x" % ch.encode("cp1250")[0])
    return "".join(out)


def rtf(paragraphs):
    parts = [HEADER]
    for kind, text in paragraphs:
        layout, font, size = STYLES[kind]
        if font == 0 and not text.isascii():
            raise ValueError("Polish letters need a Central European font: " + text)
        parts.append("\\pard%s\\plain\\f%d\\fs%d " % (layout, font, size))
        parts.append(escape(text) + "\\par\r\n")
    parts.append("}\r\n")
    return "".join(parts).encode("ascii")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for number, paragraphs in DOCUMENTS.items():
        data = rtf(paragraphs)
        with open(os.path.join(here, "dokument%d.rtf" % number), "wb") as f:
            f.write(data)
        chars = sum(len(t) + 1 for _, t in paragraphs)
        print("dokument%d.rtf: %d bytes, %d characters in %d paragraphs"
              % (number, len(data), chars, len(paragraphs)))


if __name__ == "__main__":
    main()
