#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The program's command line (the first argument is the program itself). Every
// other argument is a saved city to open, a path or a file:// address, except
// those that begin with '-': they are options and never files. "--help" and
// "--version" are answered; any other option is refused.
namespace CommandLine {

enum class Request { Play, Help, Version, Refused };

// Whether the argument is an option rather than a file.
bool IsOption(const QString &argument);
// What the arguments ask for (Qt's own options, such as "-session ID" from a
// session manager, are left to Qt): Refused when any option is unknown, else Help
// when "--help" is among them, else Version for "--version", else Play.
Request Requested(const QStringList &arguments);

// The one line that tells how to start the program.
QString UsageLine();
// The program's name and version.
QString VersionLine();

// Answers the options before any window opens: help and version on standard
// output (exit status 0), the usage line on standard error for a refused
// option (exit status 2). Nothing when the game is to run.
std::optional<int> Answer(const QStringList &arguments);

} // namespace CommandLine
