# Build settings of the game. Each has a working default; none is read at run time from anywhere else.
set(GAME_SERVER_URL "" CACHE STRING "Game server base address; empty starts the local server inside the game")
set(DEFAULT_SIGN_KEY "qPmRwTzKdLxBnVa")
set(DEFAULT_APP_ID "5f1e0c7a9b3d42e8a6c1f0d9b7e4a213")
set(GAME_SIGN_KEY "${DEFAULT_SIGN_KEY}" CACHE STRING "Default request-signing key: 15 ASCII letters")
set(GAME_CIPHER_KEY "r4yrs#01" CACHE STRING "Stored-value cipher key (8 bytes)")
set(GAME_CIPHER_IV "iv#r4yr1" CACHE STRING "Stored-value cipher vector (8 bytes)")
set(GAME_CHANNEL "1" CACHE STRING "Host channel number")
set(GAME_APP_ID "${DEFAULT_APP_ID}" CACHE STRING "Application identifier: 32 hexadecimal digits")
set(GAME_RATING_URL "https://example.org/four-rented-years/rate" CACHE STRING "Store rating page")
set(GAME_SOCIAL_URL "https://example.org/four-rented-years/news" CACHE STRING "The maker's social page")
set(GAME_FORUM_URL "https://example.org/four-rented-years/forum" CACHE STRING "The maker's forum page")
set(GAME_PERSON_URL "https://example.org/four-rented-years/people" CACHE STRING "A person's social page")
<<<<<<< HEAD
set(GAME_AD_IOS_ID "3817425" CACHE STRING "Ad network game id on the one phone system: 7 digits")
set(GAME_AD_ANDROID_ID "3817424" CACHE STRING "Ad network game id on the other phone system: 7 digits")
=======
# The server expects these shapes; a value of another shape (such as an older default still cached) is put
# back to the default, loudly.
string(LENGTH "${GAME_SIGN_KEY}" sign_key_length)
if(NOT GAME_SIGN_KEY MATCHES "^[A-Za-z]+$" OR NOT sign_key_length EQUAL 15)
    message(WARNING "GAME_SIGN_KEY must be 15 ASCII letters; using the default")
    set(GAME_SIGN_KEY "${DEFAULT_SIGN_KEY}" CACHE STRING "Default request-signing key: 15 ASCII letters" FORCE)
endif()
string(LENGTH "${GAME_APP_ID}" app_id_length)
if(NOT GAME_APP_ID MATCHES "^[0-9a-f]+$" OR NOT app_id_length EQUAL 32)
    message(WARNING "GAME_APP_ID must be 32 hexadecimal digits; using the default")
    set(GAME_APP_ID "${DEFAULT_APP_ID}" CACHE STRING "Application identifier: 32 hexadecimal digits" FORCE)
endif()
>>>>>>> online-client
set(GAME_VERSION "${PROJECT_VERSION}")
configure_file(${CMAKE_SOURCE_DIR}/cmake/settings.h.in ${CMAKE_BINARY_DIR}/generated/settings.h @ONLY)
