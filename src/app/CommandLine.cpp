#include "app/CommandLine.h"

#include <cstdio>

namespace CommandLine {

namespace {

void PrintLine(std::FILE *stream, const QString &line) {
  std::fputs(qPrintable(line + QLatin1Char('\n')), stream);
  std::fflush(stream);
}

// Options that Qt itself takes out of the command line when the application
// starts: a session manager restores the game with "-session ID", and
// "-platform" or "-style" choose how it is shown. The ones listed first take a
// value, the next argument.
const char *const kQtOptionsWithValue[] = {
    "-session",    "-platform", "-platformpluginpath", "-platformtheme", "-plugin",     "-style",
    "-stylesheet", "-display",  "-qwindowgeometry",    "-qwindowtitle",  "-qwindowicon"};
const char *const kQtFlags[] = {"-reverse"};

// How many arguments from `i` on belong to an option of Qt's: 0 when none.
qsizetype QtOptionLength(const QStringList &arguments, qsizetype i) {
  const QString &argument = arguments.at(i);
  for (const char *option : kQtOptionsWithValue)
    if (argument == QLatin1String(option)) return i + 1 < arguments.size() ? 2 : 1;
  for (const char *option : kQtFlags)
    if (argument == QLatin1String(option)) return 1;
  return 0;
}

} // namespace

bool IsOption(const QString &argument) {
  return argument.startsWith(QLatin1Char('-'));
}

Request Requested(const QStringList &arguments) {
  bool help = false;
  bool version = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (const qsizetype qt = QtOptionLength(arguments, i)) {
      i += qt - 1; // Qt's own, answered by Qt
      continue;
    }
    const QString &argument = arguments.at(i);
    if (!IsOption(argument)) continue;
    if (argument == QLatin1String("--help"))
      help = true;
    else if (argument == QLatin1String("--version"))
      version = true;
    else
      return Request::Refused;
  }
  if (help) return Request::Help;
  if (version) return Request::Version;
  return Request::Play;
}

QString UsageLine() {
  return QStringLiteral(
      "Usage: cityofjokva [--help] [--version] [saved city or file:// address]...");
}

// JOKVA_VERSION is the project's version, handed over by the build.
QString VersionLine() {
  return QStringLiteral("City of Jokva " JOKVA_VERSION);
}

std::optional<int> Answer(const QStringList &arguments) {
  switch (Requested(arguments)) {
  case Request::Play:
    return std::nullopt;
  case Request::Help:
    PrintLine(stdout, UsageLine());
    return 0;
  case Request::Version:
    PrintLine(stdout, VersionLine());
    return 0;
  case Request::Refused:
    PrintLine(stderr, UsageLine());
    return 2;
  }
  return std::nullopt;
}

} // namespace CommandLine
