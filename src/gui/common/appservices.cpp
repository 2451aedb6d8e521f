/*
 * Keeps a pointer to the one live AppServices, set by its constructor and cleared by its
 * destructor.
 */
#include "gui/common/appservices.h"

#include <QtGlobal>

namespace {
AppServices* s_instance = nullptr;
}

AppServices* AppServices::instance()
{
    return s_instance;
}

AppServices::AppServices()
{
    Q_ASSERT(!s_instance);
    s_instance = this;
}

AppServices::~AppServices()
{
    if (s_instance == this)
        s_instance = nullptr;
}
