/*
 * Ties each response to its request, retained on construction and released on destruction, so a
 * completion can read both.
 */
#include "engine/network/HttpResponse.h"

#include "engine/network/HttpRequest.h"

namespace zivo {

HttpResponse* HttpResponse::create(HttpRequest* request) {
  auto* response = new HttpResponse(request);
  response->autorelease();
  return response;
}

HttpResponse::HttpResponse(HttpRequest* request) { assignRetained(m_request, request); }

HttpResponse::~HttpResponse() { releaseAndClear(m_request); }

}  // namespace zivo
