#pragma once

class BrowserCleaner;
class JunkCleaner;
class QSettings;
class RegistryCleaner;

// What the windows need from the program around them: the cleaning engines
// and the application settings store. The application provides it; a test
// may provide its own. At most one exists at a time.
class AppServices
{
public:
    // The one that exists, or null.
    static AppServices* instance();

    virtual JunkCleaner* junkCleaner() const = 0;
    virtual BrowserCleaner* browserCleaner() const = 0;
    virtual RegistryCleaner* registryCleaner() const = 0;
    virtual QSettings* settings() const = 0;

protected:
    AppServices();
    virtual ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;
};
