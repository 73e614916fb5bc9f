/*
 * Keeps the help of the setup program, one pair of texts for each numbered entry of the settings
 * template, and hands it out as markup. The texts are constant views of literals, written with a
 * few plain marks that are easy to type. HelpDescriptions and HelpExamples pick an entry by its
 * number, counted from 1, and ToMarkup makes a fresh string in which those marks are replaced by
 * the characters of kHelpMarkup. Breaking the text into lines is left to whoever displays it, so
 * the line ends in the source carry no meaning.
 */
#include "apps/setup/help_texts.h"

#include <array>
#include <string_view>

#include "framework/text/strings.h"

namespace mor {
namespace {

// The texts below flow freely: their line ends and indents count as single blanks.
//
//   ~  at the end of a word ends the line, so "~ ~" leaves an empty one
//   ^  at the start of a word makes the rest of the paragraph hang below that word
//   `  is a blank that neither collapses nor breaks
//   @  is a bullet
std::string ToMarkup(std::string_view source) {
  // A byte outside ASCII, while the texts are written in ASCII, so it cannot be mistaken for a
  // character of a text. It is one byte in the screen's character set and not a UTF-8 sequence,
  // which keeps the replacement at one character for one.
  constexpr char kBullet = '\xFE';
  // The copy is needed because the source is a view of a constant literal. Each step below swaps
  // single characters, so the length stays the same and no second buffer is needed.
  std::string text(source);
  // Only the line end itself is replaced. The indent behind it stays, so a text that goes on in
  // the next source line has a run of nine blanks at that point, one for the line end and eight
  // for the indent. Nothing here shortens that run; the display has to treat it as a single blank.
  // A paragraph can therefore be wrapped anew in the source without any change on the screen.
  ReplaceChar(text, '\n', ' ');
  // The replacements run one after the other over the whole text, so each sees the results of
  // those before it. IndentChar must therefore be neither a backtick nor an at sign, and
  // HardSpaceChar not an at sign, or the next steps would replace them again. In the long command
  // lines the caret stands before the opening quote, so that the wrapped rest hangs below that
  // quote and not below the key.
  ReplaceChar(text, '^', kHelpMarkup.IndentChar);
  // Hard blanks line up the columns in the examples. Commandline with its brackets has 13
  // characters and gets 5 hard blanks, Start-Directory has 17 and gets 1, so both reach 18 and the
  // equals signs stand below one another. A single hard blank also holds together two words that
  // must not be parted at a line end, as in the cp command of the [Database] text.
  ReplaceChar(text, '`', kHelpMarkup.HardSpaceChar);
  // Like the caret and the backtick, the at sign is replaced wherever it occurs, even inside
  // quotes. There is no way to escape the three, so a text cannot show any of them as itself; a
  // path or command in a new example has to do without them.
  ReplaceChar(text, '@', kBullet);
  // The tilde has not been touched and goes out as it was written, still with its meaning of a
  // line end. A value list shows the effect: a tilde right behind the last value ends that line,
  // the lone tilde after it leaves an empty line, and "Default:" then starts a line of its own.
  return text;
}

// Both members are views, so an entry owns no text and the whole table can be constexpr. They must
// point to string literals, which last as long as the program; a view of a temporary string would
// be left dangling.
struct HelpText {
  // Explains the section or key in running text. Warnings and tables of placeholders belong here
  // too, since this is the text that is there for every entry, while the other one may be empty.
  std::string_view description;
  // Holds one of three things: a sample of the setting, the admitted values together with the
  // default, or the default alone. It is empty for the section on the older .SP snapshots and for
  // the five user call sections, entries 3 and 21 to 25, so whoever shows it must cope with an
  // empty text.
  std::string_view example;
};

// The place in the array is the number, so a new template entry needs its pair at the same place,
// and all later ones move up with their number comments. A pair too many does not compile, but one
// too few does: the last entry would then hold two empty views. Some pairs serve several sections
// and must stay true for all of them, such as Path and Recordsize, 61 and 62, for the eight
// linking files. Facts recur as well: 3 bytes of overhead give 29 characters for a size of 32, and
// 13 for 16.
constexpr std::array<HelpText, 65> kHelpTexts{{
    // 1: [Emulator-Brekka]
    {R"(This section defines the emulator for snapshots with the extension .Z80, the common
        format of Ansel Brekka's emulator "Z80", for 48k and 128k programs. It is started with
        ALT-F2 in MORVIEW and with ENTER in MORTHUMB, if You have started the programs with
        morshell. When You leave it, You are back where You were.~ ~
        To change a value, move the cursor onto it and press ENTER, or simply type the new one.
        A beep tells You that it was taken. Your changes are saved in MORVIEW.CFG when You leave
        MORSETUP. TAB takes You into this window and back, so that You can scroll the longer
        texts.)",
     R"(Example for Fuse 1.6 with the free ROM of the package opense-basic:~ ~
        ``<Commandline>`````= ^"/usr/bin/fuse-sdl --rom-48 /usr/share/spectrum-roms/opense.rom
        %P"~
        ``<Start-Directory>`= "")"},

    // 2: [Emulator-Ravisco]
    {R"(This section defines the emulator for snapshots with the extension .SP and a size of
        exactly 49190 bytes, the format of Tomas Ravisco's emulators "SPECTRUM" and "SPEC386".
        Such a file holds the whole memory of a Spectrum 48k.~ ~
        Files with the extension .SP and any other size are started with the section
        [Emulator-Ustarro]. The INFOS window of MORVIEW tells You which kind You have loaded.~ ~
        Debian's Fuse 1.6 knows this format, but crashes when it reads such a file. Name another
        emulator here, or a script of Your own (see [Emulator-Kellrot]).)",
     R"(Example for SPECTRUM (any version) behind a script of Your own:~ ~
        ``<Commandline>`````= "%HOME%/bin/run-sp %P"~
        ``<Start-Directory>`= "%HOME%/spectrum")"},

    // 3: [Emulator-Ustarro]
    {R"(This section defines the emulator for the older snapshots with the extension .SP, the
        format of Iker Ustarro's emulator "VGASPEC". It is used for every .SP file which is not
        exactly 49190 bytes long.~ ~
        Few emulators read this format, and Fuse does not. If You have none, leave the
        Commandline empty: You can still view these files and keep them in the database.)",
     ""},

    // 4: [Emulator-Vandrup]
    {R"(This section defines the emulator for snapshots with the extension .SNA, the format of
        Leif Vandrup's emulator "JPP". Nearly every emulator reads it, so You will probably
        enter the same Commandline here as in the section [Emulator-Brekka].~ ~
        If Fuse does not find Sinclair's ROM, it shows a message, and goes on with the free
        OpenSE ROM when You press ENTER. The option --rom-48 names a ROM and spares You the
        message for 48k programs. Fuse is left with F10. Its window is small: enlarge it with
        --graphics-filter`2x, or use --full-screen.)",
     R"(Example for Fuse 1.6 with the free ROM of the package opense-basic:~ ~
        ``<Commandline>`````= ^"/usr/bin/fuse-sdl --full-screen --rom-48
        /usr/share/spectrum-roms/opense.rom %P"~
        ``<Start-Directory>`= "")"},

    // 5: [Emulator-Kellrot]
    {R"(This section defines the emulator for snapshots with the extension .SEM, the format of
        Ulf Kellrot's emulator "SPECEMU". Such a file holds the memory and the registers of a
        Spectrum 48k.~ ~
        Few emulators read this format, and Fuse does not. The Commandline may also name a
        script of Your own, which converts the file or starts an emulator for another system.
        The script must be executable and begin with a line like #!/bin/sh. It finds the file in
        "$1", and should not end before the emulator does, as MORVIEW comes back at that moment.)",
     R"(Example for SPECEMU (any version) behind a script of Your own:~ ~
        ``<Commandline>`````= "%HOME%/bin/run-sem %P"~
        ``<Start-Directory>`= "%HOME%/specemu")"},

    // 6: [Emulator-Dorran]
    {R"(This section defines the emulator for snapshots with the extension .PRG, the format of
        Rory Dorran's emulator "SPECEM". Such a file holds the memory and the registers of a
        Spectrum 48k.~ ~
        Few emulators read this format, and Fuse does not. The Commandline may also name a
        script of Your own, which converts the file or starts an emulator for another system
        (see [Emulator-Kellrot]).)",
     R"(Example for SPECEM (any version) behind a script of Your own:~ ~
        ``<Commandline>`````= "%HOME%/bin/run-prg %P"~
        ``<Start-Directory>`= "%HOME%/specem")"},

    // 7: [Emulator-Tapefiles-Brekka]
    {R"(This section defines the emulator for tape files (.TAP) in the layout of Ansel Brekka's
        emulator "Z80", in which every block follows its length. Almost all .TAP files are of
        this kind. The section [Tapefile-Info] defines how they are told from the Warajevo
        kind.~ ~
        Many emulators load a tape by themselves and need nothing but %P. Fuse with the OpenSE
        ROM waits for You to type LOAD "", letter by letter, with CTRL-P for the quote. To be
        spared that, hand it a loader snapshot with %T (see Program-48k).)",
     R"(Example for Fuse 1.6 with the free ROM of the package opense-basic:~ ~
        ``<Commandline>`````= ^"/usr/bin/fuse-sdl --rom-48 /usr/share/spectrum-roms/opense.rom
        --tape %P"~
        ``<Start-Directory>`= "")"},

    // 8: [Emulator-Tapefiles-Warajevo]
    {R"(This section defines the emulator for tape files (.TAP) in the layout of the emulator
        "WARAJEVO", which has a file header and links its blocks to one another. These files
        have the same extension as the common ones, but not every emulator reads them. Fuse
        does, so You can enter the same Commandline here as in [Emulator-Tapefiles-Brekka].~ ~
        The section [Tapefile-Info] defines how the two layouts are told apart.)",
     R"(Example for Fuse 1.6 with the free ROM of the package opense-basic:~ ~
        ``<Commandline>`````= ^"/usr/bin/fuse-sdl --rom-48 /usr/share/spectrum-roms/opense.rom
        --tape %P"~
        ``<Start-Directory>`= "")"},

    // 9: Commandline
    {R"(Defines the program to start and its parameters. Give the program with its full path and
        without blanks; it is not searched along PATH. No shell is involved: parameters are
        split at blanks, and double quotes (type each one twice) group them. While the line is
        empty, files of this kind cannot be started. If the program is not there, morshell ends
        with "DOS-Error 2!" or "DOS-Error 3!", and if it cannot be run with "DOS-Error 5!".
        These placeholders, in capitals, are filled in, as far as 255 characters reach:~ ~
        @ %P``- ^the full path of the file. The emulator receives its real Linux path as one
        parameter, whatever characters the name holds.~
        @ %D``- ^the directory of the file.~
        @ %F``- ^the name of the file alone. The emulator finds it only if the file is in its
        Start-Directory, so prefer %P.~
        @ %T``- ^the loader snapshot for a tape file (see [Tapefile-Info]).~
        @ %S``- ^the text in the Special column of the file's database record. Use it for
        options which only this file needs.~
        @ %Un - ^part n (1..255) of that text, if You have divided it with "|". %U2 gives the
        second part, or nothing if there is none.~ ~
        %NAME% stands for the value of the DOS variable (environment variable) NAME, for example
        %HOME%, if DOSVars-in-Calls is YES. So keep a blank between two placeholders: "%F%T"
        would be read as the variable F and the letter T.)",
     R"(Example for Fuse 1.6, with "--kempston" in the Special column:~ ~
        ``<Commandline> = "/usr/bin/fuse-sdl %S %P")"},

    // 10: Start-Directory
    {R"(Defines the directory in which the emulator is started, for example the one with its ROM
        files. If You leave it empty, it is the directory in which You started morshell (with
        scripts/run normally $HOME/.local/share/morview). If it does not exist, morshell ends
        with "Illegal emulator path!".~ ~
        Like every path, You may write it the Linux way (/opt/emu, %HOME%/emu) or the DOS way
        (C:\OPT\EMU, H:\EMU): C: is the root of Your file system and H: Your home directory. A
        relative path starts at the directory in which You started morshell.~ ~
        Blanks, accented letters and the characters * + ? | are dropped from paths. For a name
        which has any, write the short name that the FILES window shows, or put the path into a
        variable (see DOSVars-in-Paths).)",
     R"(Default: "")"},

    // 11: [Tapefile-Info]
    {R"(This section defines how tape files are handled. There are two layouts with the same
        extension .TAP, called Brekka and Warajevo, and each has an emulator section of its
        own.~ ~
        Here You choose how they are told apart, which loader snapshots the placeholder %T
        stands for, and whether loading screens are cut out of longer blocks automatically. Most
        users need not change anything.)",
     R"(Default:~ ~
        ``<Tape-Format>`````````= Brekka~
        ``<Test-Warajevo>```````= Yes~
        ``<Program-48k>`````````= "LOAD48PR.Z80"~
        ``<Program-128k>````````= "LOAD128P.Z80"~
        ``<Bytes-48k>```````````= "LOAD48BY.Z80"~
        ``<Bytes-128k>``````````= "LOAD128B.Z80"~
        ``<Auto-Expand-Screens>`= Yes)"},

    // 12: Tape-Format
    {R"(Defines the layout which a .TAP file is taken to have if it is not tested (see
        Test-Warajevo), or cannot be read for the test.~ ~
        WARNING: This value becomes part of the identity of every file that You add to the
        database, of snapshots and screens too. If You change it later, those files no longer
        match their records and appear as unknown, until You change it back. Only tapes which
        are tested are not affected. We recommend to keep BREKKA and to leave Test-Warajevo at
        YES.)",
     R"(Values:``Brekka, Warajevo~ ~ Default: Brekka)"},

    // 13: Test-Warajevo
    {R"(If You enter YES, the first bytes of every .TAP file are examined when its directory is
        read, so that tapes of both layouts can lie side by side. If You enter NO, every tape is
        taken to have the layout given by Tape-Format; a tape of the other layout is then read
        wrongly and does not match the record made for it before.~ ~
        The test takes very little time. We recommend to use YES.)",
     R"(Values:``No, Yes~ ~ Default: Yes)"},

    // 14: Program-48k
    {R"(Defines the loader snapshot for 48k tapes which begin with a BASIC program. A loader
        snapshot shows a Spectrum at the moment when LOAD "" has just been entered, so an
        emulator which is started with it loads the tape at once. None is supplied, but it is
        soon made: start Your emulator without a tape, enter LOAD "", and save a snapshot under
        this name (in Fuse with F2; You may ignore its warning). Then end the Commandline for
        tapes like this:~ ~
        ``--snapshot %T --tape %P~ ~
        There are four of them. The placeholder %T stands for the one which fits the lines
        "First tape block" and "Spectrum type" of the INFOS window. The first is taken from the
        tape, the second is 48k until You change it. If no Commandline holds %T, You need none
        of them.)",
     R"(Default: "LOAD48PR.Z80")"},

    // 15: Program-128k
    {R"(Defines the loader snapshot for 128k tapes which begin with a BASIC program: a Spectrum
        128k at the moment when LOAD "" has just been entered. The placeholder %T stands for it
        if the INFOS window of the tape is set to Program and 128k.~ ~
        A name without a directory means a file in the directory in which You started morshell.
        See also Program-48k.)",
     R"(Default: "LOAD128P.Z80")"},

    // 16: Bytes-48k
    {R"(Defines the loader snapshot for 48k tapes which begin with a block of bytes: a Spectrum
        48k at the moment when LOAD "" CODE has just been entered. The placeholder %T stands for
        it if the INFOS window of the tape is set to Bytes and 48k.~ ~
        A name without a directory means a file in the directory in which You started morshell.
        See also Program-48k.)",
     R"(Default: "LOAD48BY.Z80")"},

    // 17: Bytes-128k
    {R"(Defines the loader snapshot for 128k tapes which begin with a block of bytes: a Spectrum
        128k at the moment when LOAD "" CODE has just been entered. The placeholder %T stands
        for it if the INFOS window of the tape is set to Bytes and 128k.~ ~
        A name without a directory means a file in the directory in which You started morshell.
        See also Program-48k.)",
     R"(Default: "LOAD128B.Z80")"},

    // 18: Auto-Expand-Screens
    {R"(Many programs load their title picture together with their code, in one long block at
        the address 16384. If You enter YES, such a block is recognised by its header, and its
        first 6912 bytes are shown as a screen. If You enter NO, You have to set EXP to 6912
        Yourself, with CTRL-E in the BLOCKS window.~ ~
        The tape file is never changed. We recommend to use YES.)",
     R"(Values:``No, Yes~ ~ Default: Yes)"},

    // 19: [User-Calls]
    {R"(Only files with a known extension are listed. In this section You can add up to five
        extensions of Your own, for example for tape or disk formats which MORVIEW cannot look
        into. Such files can be kept in the database and started like all others.~ ~
        The programs for them are defined in the sections [User-Call-1] to [User-Call-5].)",
     R"(Example for Fuse 1.6:~ ~
        ``[User-Calls]~
        ``<Extensions>``= ".TZX", "", "", "", ""~ ~
        ``[User-Call-1]~
        ``<Commandline>`= "/usr/bin/fuse-sdl %P")"},

    // 20: Extensions
    {R"(Defines up to five extensions, one on each line. Write each with its dot and at most
        three characters; capitals and small letters are the same. The extensions .Z80, .SP,
        .SNA, .SEM, .PRG, .SCR and .TAP are built in and have no effect here.~ ~
        The first extension belongs to [User-Call-1], the second to [User-Call-2], and so on.
        WARNING: Empty lines are not counted. If You empty a line, every extension below it
        moves up to the call before, so fill the lines from the top.)",
     R"(Default: "", "", "", "", "")"},

    // 21: [User-Call-1]
    {R"(This section defines the program for files with the first extension in [User-Calls]. It
        is started like an emulator: with ALT-F2 in MORVIEW, or with ENTER in MORTHUMB.)",
     ""},

    // 22: [User-Call-2]
    {R"(This section defines the program for files with the second extension in [User-Calls],
        not counting empty lines. It is started like an emulator: with ALT-F2 in MORVIEW, or
        with ENTER in MORTHUMB.)",
     ""},

    // 23: [User-Call-3]
    {R"(This section defines the program for files with the third extension in [User-Calls], not
        counting empty lines. It is started like an emulator: with ALT-F2 in MORVIEW, or with
        ENTER in MORTHUMB.)",
     ""},

    // 24: [User-Call-4]
    {R"(This section defines the program for files with the fourth extension in [User-Calls],
        not counting empty lines. It is started like an emulator: with ALT-F2 in MORVIEW, or
        with ENTER in MORTHUMB.)",
     ""},

    // 25: [User-Call-5]
    {R"(This section defines the program for files with the fifth extension in [User-Calls]. It
        is used only if all five lines are filled, and started like an emulator: with ALT-F2 in
        MORVIEW, or with ENTER in MORTHUMB.)",
     ""},

    // 26: Commandline
    {R"(Defines the program of this user call and its parameters. Give the program with its full
        path and without blanks; it is not searched along PATH. No shell is involved, so put
        pipes and redirections into a script. The placeholders are those of the emulators:~ ~
        @ %P``- ^the full path of the file, handed over as its real Linux path.~
        @ %D``- ^the directory of the file.~
        @ %F``- ^the name of the file alone.~
        @ %T``- ^the loader snapshot which fits the settings in the INFOS window.~
        @ %S``- ^the text in the Special column of the file's database record.~
        @ %Un - ^part n of that text, if You have divided it with "|".~ ~
        %NAME% stands for the value of the variable NAME, here even if DOSVars-in-Calls is NO.)",
     R"(Example for Fuse 1.6:~ ~
        ``<Commandline> = "/usr/bin/fuse-sdl %P")"},

    // 27: Start-Directory
    {R"(Defines the directory in which the program of this user call is started. If You leave it
        empty, it is the directory in which You started morshell. If it does not exist, morshell
        ends with "Illegal emulator path!".~ ~
        You may write it the Linux way or the DOS way, but without blanks. Placeholders like %D
        are not filled in here.)",
     R"(Default: "")"},

    // 28: [ASCII-Files]
    {R"(Collections often come with instructions, maps and lists of POKEs. In this section You
        define which extensions mark such text files. They are then listed with the Spectrum
        files, and MORVIEW shows them by itself.~ ~
        You may also name a viewer or an editor of Your own. It is started like an emulator:
        with ALT-F2 in MORVIEW, or with ENTER in MORTHUMB.)",
     R"(Example for less (any version):~ ~
        ``<Extensions>``= ".TXT", ".POK", "", "", ""~
        ``<Commandline>`= "/usr/bin/less %P")"},

    // 29: Extensions
    {R"(Defines up to five extensions of text files, one on each line. Write each with its dot
        and at most three characters, for example ".TXT"; capitals and small letters are the
        same, and the order does not matter.~ ~
        An extension which is built in, or which is also listed in [User-Calls], has no effect
        here. While all five lines are empty, no text files are listed.)",
     R"(Default: "", "", "", "", "")"},

    // 30: Commandline
    {R"(Defines Your viewer or editor for text files and its parameters. Give the program with
        its full path and without blanks; it is not searched along PATH. %P stands for the file,
        and the other placeholders and %NAME% work as they do for the emulators.~ ~
        A program without a window of its own runs in the terminal from which You started
        morshell. If the view in MORVIEW is all You need, leave this line empty.)",
     R"(Example for nano (any version):~ ~
        ``<Commandline> = "/usr/bin/nano %P")"},

    // 31: Start-Directory
    {R"(Defines the directory in which Your viewer or editor is started. If You leave it empty,
        it is the directory in which You started morshell. If it does not exist, morshell ends
        with "Illegal emulator path!".~ ~
        With %P in the Commandline the file is found from anywhere, so You will rarely need it.)",
     R"(Default: "")"},

    // 32: [Miscellaneous]
    {R"(This section defines how the programs look and behave: the colours, the list of files,
        the form of dates and times, the use of variables, and the place of the file through
        which the programs talk to one another.~ ~
        Like all changes, these take effect when the next program starts. You can go there
        directly: ALT-F2 leads to MORVIEW, ALT-F3 to MORINDEX and ALT-F4 to MORTHUMB. If Your
        desktop takes these keys for itself, use SHIFT in place of ALT.)",
     R"(Default:~ ~
        ``<Spectrum-Colours>`````= On~
        ``<Loaded-File-Blinking>`= Off~
        ``<File-Sorting>`````````= Names~
        ``<Date-Format>``````````= "MM-DD-YY"~
        ``<Time-Format>``````````= "HH:MM"~
        ``<DOSVars-in-Calls>`````= Yes~
        ``<DOSVars-in-Paths>`````= Yes~
        ``<Dialogfile-Directory>`= ""~
        ``<Go-Back>``````````````= Yes~
        ``<Autoscan>`````````````= Off~
        ``<INFOS-Cursor>`````````= On)"},

    // 33: Spectrum-Colours
    {R"(If You enter ON, the sixteen colours of the screen are tuned to those of a real
        Spectrum, so that pictures look as they were meant to. If You enter OFF, the standard
        VGA colours are used, in which dark yellow, for example, is brown.~ ~
        This applies to the windows of all four programs as well. We recommend to use ON.)",
     R"(Values:``Off, On~ ~ Default: On)"},

    // 34: Loaded-File-Blinking
    {R"(Defines how the file which is loaded at the moment is marked in the FILES window of
        MORVIEW. If You enter ON, its name blinks. If You enter OFF, it is shown in white on
        magenta.)",
     R"(Values:``Off, On~ ~ Default: Off)"},

    // 35: File-Sorting
    {R"(Defines the order of the files in MORVIEW and MORTHUMB. If You enter NAMES, they are
        sorted by name, so that a snapshot, a tape and a text of the same name stand together.
        If You enter EXTENSIONS, they are sorted by extension first, so that all files of one
        kind stand together.~ ~
        In both cases ".." comes first, and the directories and drives follow the files. The
        names that count are the short ones which the FILES window shows.)",
     R"(Values:``Names, Extensions~ ~ Default: Names)"},

    // 36: Date-Format
    {R"(Defines how the date of a file is shown in the INFOS and DATABASE windows. Write up to
        10 characters, for example "DD.MM.YYYY" or "YYYY-MM-DD". These codes are replaced, and
        everything else stays (in capitals):~ ~
        @ DD```- ^the day, 01..31~
        @ MM```- ^the month, 01..12~
        @ YY```- ^the year in two digits~
        @ YYYY - ^the year in four digits~ ~
        MORINDEX sorts dates by this text, so only a format like "YYYY-MM-DD" sorts them by age.)",
     R"(Default: "MM-DD-YY")"},

    // 37: Time-Format
    {R"(Defines how the time of a file is shown in the INFOS and DATABASE windows. Write up to 8
        characters, for example "HH:MM:SS". These codes are replaced, and everything else stays
        (in capitals):~ ~
        @ HH - ^the hour, 00..23~
        @ MM - ^the minute, 00..59~
        @ SS - ^the second, 00..58, as file times are kept in steps of two seconds)",
     R"(Default: "HH:MM")"},

    // 38: DOSVars-in-Calls
    {R"(If You enter YES, %NAME% is replaced by the value of the DOS variable (environment
        variable) NAME in the command lines of the emulators, of [ASCII-Files] and of the screen
        saver. A name consists of letters, digits and "_"; a variable which is not set gives
        nothing.~ ~
        Enter NO if You need two placeholders with only letters or digits between them, as in
        "%F%T", which would otherwise be read as a variable. In the command lines of the user
        calls variables are always replaced.)",
     R"(Values:``No, Yes~ ~ Default: Yes)"},

    // 39: DOSVars-in-Paths
    {R"(If You enter YES, %NAME% is replaced by the value of the DOS variable (environment
        variable) NAME in the start directories, the loader snapshots, the paths of the database
        and the directory of the temporary screen. If You enter NO, a "%" is an ordinary
        character there.~ ~
        The value may be any Linux path, even one with blanks, which You could not type into a
        path directly. Set it in Your shell before You start morshell:~ ~
        ``export ZX="$HOME/My Games"~ ~
        Then write, for example, "%ZX%/DATABASE.TBL" as the Mainfile-path.)",
     R"(Values:``No, Yes~ ~ Default: Yes)"},

    // 40: Dialogfile-Directory
    {R"(The programs tell morshell and one another what is to happen next through the small file
        MORSHELL.DLG, which also remembers where You were. This value defines its directory. If
        You leave it empty, it is the directory in which You started morshell. %NAME% is always
        replaced here, whatever DOSVars-in-Paths says.~ ~
        WARNING: The directory must exist, and You must be allowed to write to it. A change
        takes effect at once: if the file cannot be written there, You cannot leave MORSETUP
        until You have corrected this value. Choose a directory of Your own, as the file holds
        commands which morshell runs.)",
     R"(Default: "")"},

    // 41: Go-Back
    {R"(Defines where the cursor stands after You have left a directory through "..". If You
        enter YES, it stands on the directory which You have just left, so that You can go on to
        the next one. If You enter NO, it stands at the top of the list.)",
     R"(Values:``No, Yes~ ~ Default: Yes)"},

    // 42: Autoscan
    {R"(If You enter ON, MORVIEW compares every directory which You enter with the database, and
        shows the files that it knows in bright colours. If You enter OFF, this is done only
        when You press CTRL-S in the FILES window.~ ~
        For the comparison every listed file has to be read once. You will notice this only in
        very large directories or on a slow drive.)",
     R"(Values:``Off, On~ ~ Default: Off)"},

    // 43: INFOS-Cursor
    {R"(The INFOS window of MORVIEW has a cursor with which You change the settings of the
        loaded file. If You enter ON, this cursor is there whenever a file has been loaded. If
        You enter OFF, the arrow keys only scroll the text, and no setting can be changed by
        mistake.~ ~
        CTRL-E in the INFOS window switches the cursor on and off at any time. ENTER, "+" and
        "-" change the setting under it. Settings are remembered only for files which are in the
        database.)",
     R"(Values:``Off, On~ ~ Default: On)"},

    // 44: [Screen-Saver]
    {R"(This section defines what happens if You do not press a key for some minutes in MORVIEW,
        MORTHUMB or MORINDEX: either the window turns black until the next key, or a program of
        Your choice is started.~ ~
        MORSETUP itself never starts the screen saver, and neither do the others while You are
        editing a line or answering a question.)",
     R"(Default:~ ~
        ``<Type>``````````= ""~
        ``<Reaction-time>`= 0)"},

    // 45: Type
    {R"(Defines the program which is started as the screen saver, with its parameters, for
        example "/usr/bin/cmatrix -s". Give it with its full path and without blanks; it is not
        searched along PATH. %NAME% is replaced if DOSVars-in-Calls is YES.~ ~
        The window is closed while the program runs, and comes back when it ends, so choose one
        which ends on a key. If You leave this line empty, the window just turns black until You
        press a key. Nothing happens while Reaction-time is 0.)",
     R"(Default: "")"},

    // 46: Reaction-time
    {R"(Defines the time (in minutes), the screen saver needs for reaction. If You enter 2 for
        example, the screen saver will start automatically two minutes after non-pressing any
        key. The value 0 stands for 'no screen saver'.)",
     R"(Values:``0 (=off), 1..59~ ~ Default: 0)"},

    // 47: [Database]
    {R"(The database is the catalogue of Your collection. Its main file has one record for each
        Spectrum file, and recognises that file by its kind, name, size, date and checksum,
        wherever it lies. Names, types, producers and the like are kept in eight linking files,
        which the following sections define.~ ~
        A file which is renamed, changed or given a new date is no longer recognised: copy Your
        collection with "cp`-a", which keeps the dates.~ ~
        This section defines the place of the main file, whether it may be changed, and how it
        behaves. The nine files belong together: always copy, move and back up all of them.)",
     R"(Default:~ ~
        ``<Access>``````````````= Free~
        ``<Mainfile-path>```````= "DATABASE.TBL"~
        ``<Show-Linkings>```````= Yes~
        ``<Auto-Set-Path>```````= Yes~
        ``<Autoload-after-Goto>`= Yes)"},

    // 48: Access
    {R"(If You enter FREE, records can be added, edited, deleted and sorted, and missing files
        of the database are created. If You enter DENIED, the database can only be read: nothing
        is written to any of its nine files, and none is created. Use this to show Your
        collection to others.~ ~
        A file which You are not allowed to write to is treated as read-only in any case. Your
        Spectrum files are not protected by this value: DEL in the FILES window still deletes
        them.)",
     R"(Values:``Free, Denied~ ~ Default: Free)"},

    // 49: Mainfile-path
    {R"(Defines the path and name of the main file of the database. A name without a directory
        means a file in the directory in which You started morshell; give a full path, like
        "%HOME%/zx/DATABASE.TBL", here and for the linking files to have the same database from
        everywhere. The directory must exist, and a new name is cut to 8+3 characters. If You
        leave the line empty, there is no database.~ ~
        WARNING: Changing the path does not move the file. If there is none at the new place, an
        empty one is created. Move the file Yourself, together with the eight linking files.)",
     R"(Default: "DATABASE.TBL")"},

    // 50: Show-Linkings
    {R"(If You want to disable the linking counters in the LINKINGS window, enter NO here. We
        recommend to use YES.)",
     R"(Values:``No, Yes~ ~ Default: Yes)"},

    // 51: Auto-Set-Path
    {R"(If You enter YES, the current directory is stored in the Directory column whenever You
        add a file to the database with F2. CTRL-ENTER on that record later takes You straight
        to the file.~ ~
        If You enter NO, the column is left alone until You press F3 or type a path. This is
        useful while You catalogue files which You are going to move.)",
     R"(Values:``No, Yes~ ~ Default: Yes)"},

    // 52: Autoload-after-Goto
    {R"(CTRL-ENTER in the DATABASE window of MORVIEW goes to the directory of the current record
        and puts the cursor of the FILES window on its file. If You enter YES, the file is also
        loaded, so that You see its screen and can start it with ALT-F2 at once. If You enter
        NO, You have to load it Yourself.)",
     R"(Values:``No, Yes~ ~ Default: Yes)"},

    // 53: [Database-Progs]
    {R"(This section defines the linking file for the names of the programs, which are shown in
        the Progname column and below the pictures in MORTHUMB.~ ~
        A linking file holds each text only once, and the records of the main file point to it.
        Typing into a cell of the DATABASE window changes that record alone. F4 lets You choose
        among the texts that are already there, and ALT-F2 in that list renames a text for all
        records at once. The number before each text tells how many records use it; a red text
        is unused, and will give its place to the next new one.)",
     R"(Default:~ ~
        ``<Path>```````= "PROGNAME.TBL"~
        ``<Recordsize>`= 64)"},

    // 54: [Database-Progtypes]
    {R"(This section defines the linking file for the types of the programs, which are shown in
        the Progtype column: Arcade, Adventure, Utility, or whatever You like.~ ~
        Each type is stored only once. Choose it with F4 in the DATABASE window to keep its
        spelling the same in all records.)",
     R"(Default:~ ~
        ``<Path>```````= "PROGTYPE.TBL"~
        ``<Recordsize>`= 32)"},

    // 55: [Database-Producers]
    {R"(This section defines the linking file for the software houses and publishers, which are
        shown in the Producer column.~ ~
        Each producer is stored only once, so correcting its name (F4 in that column, then
        ALT-F2) corrects it for all of its programs.)",
     R"(Default:~ ~
        ``<Path>```````= "PRODUCER.TBL"~
        ``<Recordsize>`= 32)"},

    // 56: [Database-Authors]
    {R"(This section defines the linking file for the people who wrote the programs, who are
        shown in the Author column.~ ~
        A record links to one entry only. If You want to name whole teams, choose a larger
        Recordsize before the file is used for the first time.)",
     R"(Default:~ ~
        ``<Path>```````= "AUTHORS.TBL"~
        ``<Recordsize>`= 32)"},

    // 57: [Database-Languages]
    {R"(This section defines the linking file for the languages or countries of the programs,
        which are shown in the Language column.~ ~
        Its records are the shortest of all: with the default size a text has up to 13
        characters.)",
     R"(Default:~ ~
        ``<Path>```````= "LANGUAGE.TBL"~
        ``<Recordsize>`= 16)"},

    // 58: [Database-Directories]
    {R"(This section defines the linking file for the directories of Your files, which are shown
        in the Directory column. They are stored the DOS way, with drive letter and short names,
        and CTRL-ENTER in the DATABASE window of MORVIEW goes there.~ ~
        A directory has up to 67 characters, so keep the Recordsize at 70 or more. If Your
        collection lies deep in the file system or may move, give it a drive of its own before
        You start morshell:~ ~
        ``export MOR_DRIVE_D=/media/archive/spectrum)",
     R"(Default:~ ~
        ``<Path>```````= "PROGPATH.TBL"~
        ``<Recordsize>`= 80)"},

    // 59: [Database-Special]
    {R"(This section defines the linking file for the special data, which are shown in the
        Special column. They are meant for emulator options which only some programs need, such
        as another machine or joystick.~ ~
        In a Commandline, %S stands for the whole text. If You divide the text with "|", use
        %U1, %U2 and so on for its parts, as %S would run them together. With the text
        "--kempston|--speed`200", the Commandline~ ~
        ``/usr/bin/fuse-sdl %U1 %U2 %P~ ~
        starts Fuse with a joystick and at double speed. The default Recordsize holds only 29
        characters; if You need more, raise it before You enter the first text.)",
     R"(Default:~ ~
        ``<Path>```````= "SPECIALS.TBL"~
        ``<Recordsize>`= 32)"},

    // 60: [Database-Pictures]
    {R"(This section defines the linking file for the pictures, whose names are shown in the
        Screen column. If a record links to a picture, MORVIEW and MORTHUMB show it in place of
        the file's own screen.~ ~
        When You type a new name into that column, the picture is taken from the file defined in
        [Temporary-Screen]. A name which is already in the list keeps the picture that it has.
        Each record holds the 6912 bytes of its picture in addition to the Recordsize.)",
     R"(Default:~ ~
        ``<Path>```````= "PICTURES.TBL"~
        ``<Recordsize>`= 64)"},

    // 61: Path
    {R"(Defines the path and name of this linking file. A name without a directory means a file
        in the directory in which You started morshell. The directory must exist, and a new name
        is cut to 8+3 characters. If You leave the line empty, the column which belongs to the
        file stays empty.~ ~
        WARNING: Changing the path does not move the file. If there is none at the new place, an
        empty one is created, and the records lose their texts or later show wrong ones. Move
        the file Yourself, and never give two sections the same file.)",
     R"(Default:~ ~
        ``"PROGNAME.TBL", "PROGTYPE.TBL", "PRODUCER.TBL", "AUTHORS.TBL",~
        ``"LANGUAGE.TBL", "PROGPATH.TBL", "SPECIALS.TBL", "PICTURES.TBL")"},

    // 62: Recordsize
    {R"(Defines the size (in bytes) of a record in this linking file. Three bytes are needed for
        the counter and the length, so a size of 32 holds texts of up to 29 characters. Longer
        texts are cut, and a size below 4 holds none.~ ~
        WARNING: The size is not stored in the file, and the file is not converted. Changing it
        makes an existing table unreadable, and editing the database after that damages the
        table for good. Change it only while the file is empty or does not exist. If You have
        changed it by mistake, put the old value back before You edit anything.)",
     R"(Values:``1..255~ ~
        Default: ^64 (Progs, Pictures), 32 (Progtypes, Producers, Authors, Special),
        16`(Languages), 80`(Directories))"},

    // 63: [Temporary-Screen]
    {R"(This section defines the file from which new pictures of the database are taken. To give
        a program a picture of Your choice, save the screen in Your emulator as a .SCR file
        under this name (in Fuse with F1, File, Screenshot). Then type a new name into the
        Screen column of the program's record.~ ~
        The picture is copied into the database, so the file may be overwritten afterwards. If
        it is missing or too short, the new picture is a pattern of fine stripes.)",
     R"(Default:~ ~
        ``<Filename>``= "SCREEN$.SCR"~
        ``<Directory>`= "")"},

    // 64: Filename
    {R"(Defines the name of the temporary screen file, with up to 8+3 characters and without a
        directory. It must hold a Spectrum screen of 6912 bytes; of a longer file the first 6912
        bytes are taken.~ ~
        The file is looked for in the current directory first, which in MORVIEW is that of the
        FILES window, and then in the Directory below. It is only read, never changed or
        deleted.)",
     R"(Default: "SCREEN$.SCR")"},

    // 65: Directory
    {R"(Defines where the temporary screen file is looked for if it is not in the current
        directory. Enter the directory in which Your emulator saves its screens, the Linux way
        or the DOS way, for example "%HOME%/Pictures".~ ~
        If You leave it empty, it is the directory in which You started morshell.)",
     R"(Default: "")"},
}};

}  // namespace

// The number is the one that ConfigItem::TemplateLine gives, from 1 to 65, so number 1 reads index
// 0 and number 65 the last one, 64. A gap between sections has the number 0; the index becomes -1,
// which turns into a huge unsigned value, and at() throws std::out_of_range. Callers must
// therefore leave gaps out before they ask. Each call builds a new string, which the caller owns
// and may change without touching the table.
std::string HelpDescriptions(int number) { return ToMarkup(kHelpTexts.at(number - 1).description); }

// Takes the same number as HelpDescriptions and reads the same pair, so the two texts belong
// together as long as both calls use one number; the range and the exception are the same too. An
// empty result is a normal answer and means that the entry has no example, not that the number was
// wrong.
std::string HelpExamples(int number) { return ToMarkup(kHelpTexts.at(number - 1).example); }

}  // namespace mor
