/*
 * Produces the terminal help and the roff source of the man page from one table, so a command or
 * flag added there shows up in both. helpText lays the entries out in plain columns through
 * wrapped, while manPage escapes them with roff and puts macros around them. Both pass
 * descriptions through filled, which puts in the exporter's current format and preset names. The
 * table only describes: the parsing is done elsewhere and has to be kept in step by hand.
 */
#include "app/help.h"

#include <QStringList>

#include "export/exporter.h"

namespace cli {

namespace {

// The text must not be empty: helpText takes the line's newline from it, and the next flag would
// run on behind this one.
struct Flag {
    const char* name;  // with its value: "--name N"
    const char* text;
};

// Entries are filled by position, so a new member changes every row of the table. usage and
// example are printed without passing through filled, so FORMATS and PRESETS would stay as they
// are there.
struct Command {
    const char* usage;  // after "quillary "
    const char* text;
    // The list refers to elements it does not own. That works for kCommands, which has static
    // storage; a copy of a Command that outlived the original would point at elements that are
    // gone.
    std::initializer_list<Flag> flags;
    const char* example;  // a whole command line
};

// Every command and every flag the command line takes.
const Command kCommands[] = {
    {"[PROJECT]",
     "Start the window and open PROJECT, a project folder or its project.quillary file; without "
     "it, the project of the last session, else the Untitled book. A project that another "
     "Quillary holds can be opened read-only.",
     {{"--", "the next argument is the project even when it begins with -"}},
     "quillary ~/Novels/MyNovel"},
    {"new DIR [--name N] [--author A]",
     "Make a project in DIR, a folder that is empty or not there yet, with the New Projects "
     "defaults of the settings, and exit.",
     {{"--name N", "the project's name instead of the default"},
      {"--author A", "the project's author instead of the default"}},
     "quillary new ~/Novels/MyNovel --name \"My Novel\" --author \"A. Writer\""},
    {"stats PROJECT",
     "Print the words per chapter and scene as JSON, with each scene's viewpoint, date and cast, "
     "and the scenes each character, location and item appears in.",
     {},
     "quillary stats ~/Novels/MyNovel"},
    {"outline PROJECT --format F [--output FILE]",
     "Write the outline, a table of every scene in book order with its chapter, description, "
     "status, viewpoint, date, words and cast; to standard output without --output.",
     {{"--format F", "csv, html or odt; without it, the suffix of FILE"},
      {"--output FILE", "the file to write"},
      {"--overwrite", "replace FILE when it exists"}},
     "quillary outline ~/Novels/MyNovel --format csv --output outline.csv"},
    {"check PROJECT",
     "Report what is wrong with a project, one problem a line; the exit code is 1 when "
     "something is.",
     {},
     "quillary check ~/Novels/MyNovel"},
    {"export PROJECT --output FILE [--format F] [options]",
     "Write the story as a book. The defaults of the options are the Output and Fonts settings.",
     {{"--output FILE", "the file to write"},
      {"--format F", "the format (FORMATS); without it, the suffix of FILE"},
      {"--chapter-numbers", "chapter numbers and descriptions"},
      {"--no-chapter-numbers", "no chapter numbers and descriptions"},
      {"--scene-numbers", "scene headings with numbers and descriptions"},
      {"--no-scene-numbers", "no scene headings"},
      {"--unused-chapters", "include unused or empty chapters"},
      {"--no-unused-chapters", "leave out unused or empty chapters"},
      {"--unused-scenes", "include unused or empty scenes"},
      {"--no-unused-scenes", "leave out unused or empty scenes"},
      {"--no-title-page", "leave out the title page"},
      {"--preset NAME", "start from a preset (PRESETS); the options after it change it"},
      {"--page-size S", "the paper of the paged formats: A4, Letter, A5 or 6x9"},
      {"--margin MM", "the page margins in millimetres"},
      {"--line-spacing N", "1 single, 2 double-spaced"},
      {"--font FAMILY", "the body text's font"},
      {"--font-size POINTS", "the body text's size"},
      {"--paragraphs P", "indented (first-line indents) or spaced (space between paragraphs)"},
      {"--justify", "justified body text"},
      {"--no-justify", "body text aligned as written"},
      {"--chapter-pages", "each chapter on a new page"},
      {"--no-chapter-pages", "chapters run on"},
      {"--scene-separator TEXT", "the line between scenes"},
      {"--page-numbers", "page numbers at the foot"},
      {"--no-page-numbers", "no page numbers"},
      {"--running-header", "surname / title / page at the head of each page"},
      {"--no-running-header", "no running header"},
      {"--word-count", "the rounded word count on the title page"},
      {"--no-word-count", "no word count on the title page"},
      {"--contact LINE",
       "a contact line on the title page (repeat for several) instead of the project's"},
      {"--bible", "the story bible (characters, locations, items) instead of the story"},
      {"--overwrite", "replace FILE when it exists"}},
     "quillary export ~/Novels/MyNovel --preset manuscript --output MyNovel.docx"},
    {"import FILE... --into DIR [--name N] [--author A] [--split S] [--encoding E]",
     "Make a project in DIR, a folder that is empty or not there yet, of manuscripts (DOCX, ODT, "
     "RTF, Markdown, HTML, plain text), one chapter per file when several are given, in their "
     "order, or of projects of novelWriter, Manuskript or Scrivener (a project folder or its "
     "project file), their notes into the bible; print what was made and what the editor cannot "
     "hold.",
     {{"--into DIR", "the folder of the new project"},
      {"--name N", "the project's name; without it, the first file's title or name"},
      {"--author A", "the project's author instead of the default"},
      {"--split S",
       "where chapters and scenes begin: auto (the default), headings, breaks or "
       "none"},
      {"--encoding E",
       "the code page of plain text without a byte order mark, e.g. "
       "windows-1252; without it, detected"}},
     "quillary import draft.docx --into ~/Novels/MyNovel --split headings"},
    {"--help", "Print this help and exit.", {{"-h", "the same"}}, "quillary --help"},
    {"--version", "Print the version and exit.", {}, "quillary --version"},
};

const char* const kExitCodes =
    "0 done, 1 the command failed or check found something wrong, 2 a command line that makes "
    "no sense.";

// Replaces the two words wherever they stand in capitals, so a description cannot use them for
// anything else. Asking the exporter keeps the lists in the help equal to what it accepts by name.
QString filled(const char* text) {
    return QString::fromUtf8(text)
        .replace(QStringLiteral("FORMATS"), exporter::formatNames().join(QStringLiteral(", ")))
        .replace(QStringLiteral("PRESETS"), exporter::presetNames().join(QStringLiteral(", ")));
}

// Breaks `text` into lines of at most `width` characters, each after `indent`.
QString wrapped(const QString& text, int indent, int width) {
    // Words are packed greedily, and runs of spaces shrink to one. Each line ends with a newline,
    // and empty text gives an empty result.
    QString out, line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. With indent 30 and width 79, a line of 40 takes a
        // word of 8 (30+40+1+8 = 79) but not one of 9. The test for an empty line lets a word too
        // long for the width stand alone and run over, instead of putting out blank lines.
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            out += QString(indent, u' ') + line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) out += QString(indent, u' ') + line + u'\n';
    return out;
}

// Escapes text for roff: backslashes, and a line that would begin with a
// control character.
QString roff(const QString& text) {
    QString out = text;
    // Backslashes go first. The other way round, the backslash of a new \- would itself be escaped
    // and show up in the page.
    out.replace(u'\\', QStringLiteral("\\e")).replace(u'-', QStringLiteral("\\-"));
    // \& prints nothing but keeps the dot or quote from being the first character. It is added
    // after the escaping, so its own backslash stays. Only the start is looked at, so the text has
    // to be a single line.
    if (out.startsWith(u'.') || out.startsWith(u'\'')) out.prepend(QStringLiteral("\\&"));
    return out;
}

}  // namespace

QString helpText() {
    QString out = QStringLiteral("Usage:\n");
    for (const Command& c : kCommands) {
        out += QStringLiteral("  quillary ") + QString::fromUtf8(c.usage) + u'\n';
        // Indents by 6 and keeps within 79 columns. The usage line above is not wrapped.
        out += wrapped(filled(c.text), 6, 79);
        for (const Flag& f : c.flags) {
            // The flag, then its text in a column of its own.
            const QString text = wrapped(filled(f.text), 30, 79);
            // 6 spaces, a name padded to 22 and 2 more make 30, the indent of the wrapped text,
            // whose first 30 spaces mid cuts off to make room. "--scene-separator TEXT" is exactly
            // 22 long; a longer name would push its first line out of the column.
            out += QStringLiteral("      %1  ").arg(QString::fromUtf8(f.name), -22) + text.mid(30);
        }
        // Left unwrapped, so the command can be copied as one line.
        out += QStringLiteral("      Example: ") + QString::fromUtf8(c.example) + u'\n';
        out += u'\n';
    }
    out += QStringLiteral("Exit codes:\n") + wrapped(QString::fromUtf8(kExitCodes), 2, 79);
    return out;
}

// Returns the whole page as roff source. A macro counts only at the start of a line, so each piece
// has to end its line before the next one begins.
QString manPage(const QString& version, const QString& date) {
    QString out;
    // The title line wants the date before the version, the reverse of this function's parameters.
    out += QStringLiteral(".TH QUILLARY 1 \"%1\" \"Quillary %2\" \"User Commands\"\n")
               .arg(date, version);
    out += QStringLiteral(".SH NAME\nquillary \\- plan and write a novel\n");
    out += QStringLiteral(".SH SYNOPSIS\n");
    // roff joins lines into paragraphs, so .br is needed to keep each usage on a line of its own.
    for (const Command& c : kCommands)
        out += QStringLiteral(".B quillary\n") + roff(QString::fromUtf8(c.usage)) +
               QStringLiteral("\n.br\n");
    // Written as roff by hand and not passed through roff(), which would escape the backslashes
    // and macros. Hyphens that matter are therefore already written as \-.
    out += QStringLiteral(
        ".SH DESCRIPTION\n"
        "Quillary keeps a whole novel in one window: chapters and scenes, a rich\\-text scene "
        "editor and a story bible of characters, locations and items.\n"
        "A book is a project: a folder holding the index\n.IR project.quillary ,\n"
        "one RTF file per scene in\n.IR scenes/ ,\nthe notes and the trash.\n"
        "The commands other than the window's read or write projects without a display.\n");
    out += QStringLiteral(".SH COMMANDS\n");
    for (const Command& c : kCommands) {
        // .TP takes the next line as the tag and sets what follows as its indented body, so usage
        // and description must stay on two separate lines.
        out += QStringLiteral(".TP\n.B quillary ") + roff(QString::fromUtf8(c.usage)) + u'\n';
        out += roff(filled(c.text)) + u'\n';
        for (const Flag& f : c.flags) {
            // .RS and .RE shift the flag in under its command. They have to stay in pairs, or
            // everything after would keep the deeper indent.
            out += QStringLiteral(".RS\n.TP\n.B ") + roff(QString::fromUtf8(f.name)) + u'\n' +
                   roff(filled(f.text)) + QStringLiteral("\n.RE\n");
        }
        // .IP goes back to the command's indented body after the flags, and .EX to .EE keeps the
        // example from being filled into a paragraph.
        out += QStringLiteral(".IP\nExample:\n.RS\n.EX\n") + roff(QString::fromUtf8(c.example)) +
               QStringLiteral("\n.EE\n.RE\n");
    }
    out += QStringLiteral(".SH EXIT STATUS\n") + roff(QString::fromUtf8(kExitCodes)) + u'\n';
    // Plain roff with nothing filled in. .IR and .RI switch between italic and roman at each
    // space, which is why brackets and commas stand apart from the names and still print right
    // next to them.
    out += QStringLiteral(
        ".SH ENVIRONMENT\n"
        ".TP\n.B APPDATA\n"
        "the folder that holds the settings folder\n.IR Quillary/ ;\n"
        "without it, the configuration folder\n.RI ( $XDG_CONFIG_HOME ,\nelse\n.IR ~/.config ).\n"
        ".SH FILES\n"
        ".TP\n.I Quillary/quillary.ini\n"
        "the settings, in the settings folder; the Untitled book is kept beside it.\n"
        ".TP\n.I project.quillary\n"
        "a project's outline, story bible and settings (JSON); the folder holding it is the "
        "project.\n");
    return out;
}

}  // namespace cli
