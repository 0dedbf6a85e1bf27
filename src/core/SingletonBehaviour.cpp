/*
 * Defines the logging category that SingletonComponent reports a second instance to.
 */
#include "SingletonBehaviour.h"

Q_LOGGING_CATEGORY(lcSingleton, "halvex.singleton")
