/*
 * Holds the completion's target from setResponseCallback until another replaces it or the request
 * is destroyed.
 */
#include "engine/network/HttpRequest.h"

namespace zivo {

HttpRequest* HttpRequest::create() {
  auto* request = new HttpRequest();
  request->autorelease();
  return request;
}

HttpRequest::~HttpRequest() { releaseAndClear(m_target); }

void HttpRequest::setResponseCallback(Ref* target, HttpResponseSelector selector) {
  assignRetained(m_target, target);
  m_selector = selector;
}

}  // namespace zivo
