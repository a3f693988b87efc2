/* Kernel objects: threads, events, mutexes, waits, time, last error and its
 * texts, local and global memory blocks, files. */
#ifndef TW_KERNEL_H
#define TW_KERNEL_H

#include "tw/types.h"
#include "tw/global_memory.h"

#ifdef __cplusplus
namespace tw {
#endif

/* Error codes (GetLastError). */
#define ERROR_SUCCESS 0L
#define NO_ERROR 0L
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_WRITE_FAULT 29L
#define ERROR_READ_FAULT 30L
#define ERROR_SHARING_VIOLATION 32L
#define ERROR_HANDLE_EOF 38L
#define ERROR_NOT_SUPPORTED 50L
#define ERROR_DISK_FULL 112L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_NOT_OWNER 288L
#define ERROR_NOT_LOCKED 158L
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_INVALID_MENU_HANDLE 1401L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_WINDOW_OF_OTHER_THREAD 1408L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_INVALID_INDEX 1413L
#define ERROR_TIMEOUT 1460L

/* Waits. */
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
/* Equal to WAIT_ABANDONED: with several handles it is the base to which the index of the abandoned
   mutex is added. */
#define WAIT_ABANDONED_0 0x00000080u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
/* With at most 64 handles the results of a multiple wait cannot overlap: signalled indexes give
   0x00 to 0x3F, abandoned ones 0x80 to 0xBF, both below WAIT_TIMEOUT. */
#define MAXIMUM_WAIT_OBJECTS 64
/* This is also a legal exit code (259), so a thread that ends with it looks as if it were still
   running; waiting on the handle tells the two apart. */
#define STILL_ACTIVE 0x00000103u

/* Threads. */
#define CREATE_SUSPENDED 0x00000004u

HANDLE WINAPI CreateThread(LPSECURITY_ATTRIBUTES lpThreadAttributes, size_t dwStackSize,
                           LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter,
                           DWORD dwCreationFlags, LPDWORD lpThreadId);
BOOL WINAPI GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode);
DWORD WINAPI GetCurrentThreadId(void);
/* Ends a thread started by CreateThread (only those) with the given code. */
void WINAPI ExitThread(DWORD dwExitCode);

/* Events and mutexes. */
HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset,
                           BOOL bInitialState, LPCSTR lpName);
BOOL WINAPI SetEvent(HANDLE hEvent);
BOOL WINAPI ResetEvent(HANDLE hEvent);
HANDLE WINAPI CreateMutexA(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner,
                           LPCSTR lpName);
/* Ownership counts: a thread that acquired the mutex twice must release it twice before another
   thread can take it. */
BOOL WINAPI ReleaseMutex(HANDLE hMutex);

DWORD WINAPI WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
DWORD WINAPI WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll,
                                    DWORD dwMilliseconds);
BOOL WINAPI CloseHandle(HANDLE hObject);

/* Modules: the program itself is the only module. */
HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName);

/* Time. */
void WINAPI Sleep(DWORD dwMilliseconds);
/* The count of milliseconds wraps after 2^32, about 49.7 days. Subtract as DWORD to measure time
   across the wrap: 0x00000005 - 0xFFFFFFFB is 10. */
DWORD WINAPI GetTickCount(void);

/* Last error and its text. */
DWORD WINAPI GetLastError(void);
void WINAPI SetLastError(DWORD dwErrCode);

#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100u
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200u
#define FORMAT_MESSAGE_FROM_STRING 0x00000400u
#define FORMAT_MESSAGE_FROM_HMODULE 0x00000800u
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000u
#define FORMAT_MESSAGE_ARGUMENT_ARRAY 0x00002000u
/* The low byte of dwFlags carries a line width rather than flags, which is why the flags above
   start at 0x100. */
#define FORMAT_MESSAGE_MAX_WIDTH_MASK 0x000000FFu
#define LANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
/* MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT) is (1 << 10) | 0, or 0x0400. Nothing is masked, so p
   must stay below 0x400 or it runs into the bits of s. */
#define MAKELANGID(p, s) ((((WORD)(s)) << 10) | (WORD)(p))

/* With FORMAT_MESSAGE_ALLOCATE_BUFFER, lpBuffer is really a char** that
 * receives a block to free with LocalFree. Returns the text length, 0 on
 * failure (unknown code: ERROR_MR_MID_NOT_FOUND 317). */
DWORD WINAPI FormatMessageA(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId, DWORD dwLanguageId,
                            LPSTR lpBuffer, DWORD nSize, void* Arguments);
#define ERROR_MR_MID_NOT_FOUND 317L

/* Files. */
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
/* The five dispositions are consecutive numbers, not bits: pass exactly one, never a combination. */
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define FILE_FLAG_SEQUENTIAL_SCAN 0x08000000u
/* A valid size can have this low half, for example 0x1FFFFFFFF bytes, so when the high half is
   asked for, only GetLastError tells failure from success. */
#define INVALID_FILE_SIZE 0xFFFFFFFFu
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2

/* The record is left incomplete, so code using this header can pass a pointer to one, or null, but
   cannot define one. */
typedef struct tagOVERLAPPED OVERLAPPED, *LPOVERLAPPED;

HANDLE WINAPI CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                          LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                          DWORD dwFlagsAndAttributes, HANDLE hTemplateFile);
BOOL WINAPI ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead,
                     LPDWORD lpNumberOfBytesRead, LPOVERLAPPED lpOverlapped);
BOOL WINAPI WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
                      LPDWORD lpNumberOfBytesWritten, LPOVERLAPPED lpOverlapped);
DWORD WINAPI GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh);
DWORD WINAPI SetFilePointer(HANDLE hFile, LONG lDistanceToMove, LONG* lpDistanceToMoveHigh,
                            DWORD dwMoveMethod);

/* FILE_TYPE_DISK for regular files only; pipes, sockets and FIFOs are
 * FILE_TYPE_PIPE, devices FILE_TYPE_CHAR. */
#define FILE_TYPE_UNKNOWN 0x0000u
#define FILE_TYPE_DISK 0x0001u
#define FILE_TYPE_CHAR 0x0002u
#define FILE_TYPE_PIPE 0x0003u
DWORD WINAPI GetFileType(HANDLE hFile);
BOOL WINAPI FlushFileBuffers(HANDLE hFile);

/* MoveFileExA never replaces anything but a regular file; with
 * MOVEFILE_WRITE_THROUGH the rename itself reaches the disk before it
 * returns. */
#define MOVEFILE_REPLACE_EXISTING 0x00000001u
#define MOVEFILE_WRITE_THROUGH 0x00000008u
BOOL WINAPI MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags);
BOOL WINAPI DeleteFileA(LPCSTR lpFileName);

/* Tarnwick: calls `handler` in the child of every later fork(), on its one
 * thread (the others, window threads included, are not copied). FALSE
 * without a handler. */
BOOL WINAPI TwOnForkChild(void (*handler)(void));

#ifdef __cplusplus
}
#endif

#endif
